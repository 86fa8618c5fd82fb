/*
 * Builds the popup as a frameless tool window holding a gradient picture with eleven caption
 * buttons and a hidden font list, all placed in twips and converted to pixels. Each button's click
 * runs its member function under runGuarded. The switch items read their own caption to decide
 * which way to switch and write the program's settings. The look items change the page settings
 * through reRenderKeepingPlace, which reads the page's scroll offset, applies the change, asks for
 * a new rendering and scrolls the new page once it has loaded.
 */
#include "shell/reader_popup_menu.h"

#include "controls/fitted_font.h"
#include "controls/picture_button.h"
#include "platform/guarded_steps.h"
#include "platform/private_fonts.h"
#include "platform/program_state.h"
#include "platform/twips.h"
#include "reader/reader_view.h"
#include "shell/popup_logic.h"
#include "shell/twips_rect.h"

#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QListWidget>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace shell
{

namespace
{

const QColor kGreen(0, 128, 0);
const QColor kOrange(255, 128, 0);
constexpr int kPictureWidthTwips = 2985, kPictureHeightTwips = 4440;
constexpr int kItemLeft = 60, kItemWidth = 2865, kItemHeight = 345;
// How long a pending scroll waits for the new page to load before it is dropped.
constexpr int kScrollWaitMs = 60000;
// Yields the page's vertical scroll offset, or 0 when the document has neither a scrolling element
// nor a body.
const QString kScrollOffsetScript =
    QStringLiteral("(document.scrollingElement || document.body) ? (document.scrollingElement || "
                   "document.body).scrollTop : 0");

// The border is drawn one pixel short on the right and bottom, so it falls inside the image.
QImage popupBackground(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0, QColor(236, 242, 250));
    gradient.setColorAt(1, QColor(206, 218, 236));
    p.fillRect(image.rect(), gradient);
    p.setPen(QColor(120, 140, 180));
    p.drawRect(image.rect().adjusted(0, 0, -1, -1));
    return image;
}

} // namespace

ReaderPopupMenu::ReaderPopupMenu(reader::ReaderView& view, PopupActions actions, QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), view_(view),
      actions_(std::move(actions))
{
    setWindowTitle(QStringLiteral("popmenu"));
    setAutoFillBackground(true);
    setPalette(QPalette(QColor(224, 224, 224)));
    // The popup is exactly as large as its 2985 by 4440 twip picture.
    const QRect pictureRect = twipsToPixels(QRect(0, 0, kPictureWidthTwips, kPictureHeightTwips));
    auto* picture = new QWidget(this);
    picture->setGeometry(pictureRect);
    picture->setAutoFillBackground(true);
    QPalette background;
    background.setBrush(QPalette::Window, QBrush(popupBackground(pictureRect.size())));
    picture->setPalette(background);
    menuPicture = picture;
    resize(pictureRect.size());

    using P = ReaderPopupMenu;
    // A switch of "no" gives the off caption; any other value gives the on caption. Item tops step
    // by 390 twips from 90, so each 345-twip item leaves a 45-twip gap.
    captureItem =
        item(platform::program::wordCaptureSwitch == QLatin1String("no") ? QStringLiteral("不取词 ")
                                                                         : QStringLiteral("可取词 "),
             90, kGreen, &P::toggleCapture);
    readAloudItem =
        item(platform::program::readAloudSwitch == QLatin1String("no") ? QStringLiteral("不朗读 ")
                                                                       : QStringLiteral("可朗读 "),
             480, kGreen, &P::toggleReadAloud);
    boldItem = item(QStringLiteral("加粗字 "), 870, kOrange, &P::toggleBold);
    largerFontItem = item(QStringLiteral("加大字号 "), 1260, kGreen, &P::enlargeFont);
    colourItem = item(QStringLiteral("改变字色 "), 1650, kGreen, &P::nextColour);
    fontItem = item(QStringLiteral("设置字体 "), 2040, kGreen, &P::chooseFont);
    defaultsItem = item(QStringLiteral("默认功能 "), 2430, kOrange, &P::restoreDefaults);
    pauseReadingItem = item(QStringLiteral("暂停朗读 "), 2820, kGreen, &P::pauseOrResumeReading);
    copyItem = item(QStringLiteral("复制选中 "), 3210, kGreen, &P::copySelection);
    findItem = item(QStringLiteral("全文查找 "), 3600, kGreen, &P::openFindBox);
    ignoreCaseItem = item(QStringLiteral("忽略大小写 "), 3990, kOrange, &P::toggleIgnoreCase);

    fontList = new QListWidget(menuPicture);
    QFont listFont(QStringLiteral("宋体"));
    listFont.setPointSize(12);
    fontList->setFont(listFont);
    QPalette listColours = fontList->palette();
    listColours.setColor(QPalette::Base, QColor(192, 255, 192));
    listColours.setColor(QPalette::Text, kGreen);
    fontList->setPalette(listColours);
    // The list covers the items from defaultsItem's top down, 2430 + 1980 = 4410 twips, inside the
    // 4440-twip picture.
    fontList->setGeometry(ignoreCaseItem->x(), defaultsItem->y(), ignoreCaseItem->width(),
                          platform::twipsToPixels(1980));
    fontList->hide();
    // A double click sets the face without rendering again; the page changes only when the confirm
    // click runs chooseFont.
    connect(fontList, &QListWidget::itemDoubleClicked, this,
            [](QListWidgetItem* entry) { platform::program::pageFontFace = entry->text(); });

    listFontsButton.setHandler([this] {
        fontList->clear();
        fontList->addItems(pageFontFamilies(QFontDatabase::families(), platform::privateFontFamilies()));
        // Font names are longer than the names of the faces the list was drawn for.
        controls::fitListToItems(*fontList);
    });
    topMostButton.setHandler([this] { setTopMost(true); });
    normalOrderButton.setHandler([this] { setTopMost(false); });
}

controls::PictureButton* ReaderPopupMenu::item(const QString& caption, int topTwips, const QColor& colour,
                                               void (ReaderPopupMenu::*click)())
{
    auto* button = new controls::PictureButton(menuPicture);
    button->setGeometry(twipsToPixels(QRect(kItemLeft, topTwips, kItemWidth, kItemHeight)));
    QFont font(QStringLiteral("宋体"));
    font.setPointSizeF(14.25);
    button->setCaptionFont(font);
    button->setCaptionColour(colour);
    button->setCaption(caption);
    connect(button, &controls::PictureButton::clicked, this,
            [this, click] { platform::runGuarded([&] { (this->*click)(); }); });
    return button;
}

// Top-most is changed on the native window, which the window manager applies without unmapping it.
void ReaderPopupMenu::setTopMost(bool topMost)
{
    // A popup with no native window yet is left as it is.
    if (QWindow* handle = windowHandle()) {
        handle->setFlag(Qt::WindowStaysOnTopHint, topMost);
        if (topMost)
            raise();
    }
}

void ReaderPopupMenu::openAtPagePoint(const QPoint& pagePoint)
{
    // After placing and showing the popup, it is made top-most, the owner is activated, and normal
    // order is restored.
    platform::runGuardedSteps(
        [&] {
            const QPoint global = view_.mapToGlobal(pagePoint);
            const QScreen* screen = QGuiApplication::screenAt(global);
            // A point off every screen is placed against the primary screen.
            if (!screen)
                screen = QGuiApplication::primaryScreen();
            const QRect screenTwips = pixelsToTwips(screen->geometry());
            // Placement works in twips, so the point, the popup size and the screen are converted
            // and the result converted back.
            const QPoint place = placePopup(
                QPoint(platform::pixelsToTwips(global.x()), platform::pixelsToTwips(global.y())),
                QSize(platform::pixelsToTwips(width()), platform::pixelsToTwips(height())), screenTwips);
            move(platform::twipsToPixels(place.x()), platform::twipsToPixels(place.y()));
        },
        [&] { show(); },
        [&] {
            // A font list left open from before closes without taking its face.
            fontList->hide();
            fontItem->setCaption(QStringLiteral("设置字体 "));
        },
        [&] { topMostButton.press(); }, [&] { parentWidget()->activateWindow(); },
        [&] { normalOrderButton.press(); });
}

void ReaderPopupMenu::reRenderKeepingPlace(const std::function<bool()>& change, double factor)
{
    // runJavaScript answers later, so change is copied into the callback rather than used by
    // reference.
    view_.page()->runJavaScript(kScrollOffsetScript, [this, change, factor](const QVariant& offset) {
        platform::runGuardedSteps([&] { return change(); }, [&] { actions_.reRender(); },
                                  [&] { scrollWhenLoaded(offset.toDouble() * factor); });
    });
}

// The new page starts at its top; once it has loaded it is scrolled down to where the reader was.
void ReaderPopupMenu::scrollWhenLoaded(double offset)
{
    // A page at its top, or one with no scroll element, needs no scroll.
    if (offset <= 0)
        return;
    // The connection belongs to guard, so deleting guard after the first load disconnects it: only
    // the next load scrolls. Example: an offset of 500 re-rendered by enlargeFont scrolls 700.
    auto* guard = new QObject(this);
    connect(&view_, &QWebEngineView::loadFinished, guard, [this, guard, offset](bool) {
        view_.page()->runJavaScript(QStringLiteral("window.scrollBy(0, %1);").arg(offset));
        guard->deleteLater();
    });
    // Re-rendering with no document open loads nothing; the wait must not scroll a later page.
    QTimer::singleShot(kScrollWaitMs, guard, &QObject::deleteLater);
}

void ReaderPopupMenu::toggleCapture()
{
    // The current caption, not the stored switch, decides the direction.
    const bool on = captureItem->caption() != QStringLiteral("不取词 ");
    captureItem->setCaption(on ? QStringLiteral("不取词 ") : QStringLiteral("可取词 "));
    platform::program::wordCaptureSwitch = on ? QStringLiteral("no") : QStringLiteral("yes");
}

void ReaderPopupMenu::toggleReadAloud()
{
    if (readAloudItem->caption() != QStringLiteral("不朗读 ")) {
        readAloudItem->setCaption(QStringLiteral("不朗读 "));
        // Turning reading off also stops any voice already speaking.
        platform::runGuarded([&] { actions_.stopVoice(); });
        platform::program::readAloudSwitch = QStringLiteral("no");
    } else {
        readAloudItem->setCaption(QStringLiteral("可朗读 "));
        platform::program::readAloudSwitch = QStringLiteral("yes");
    }
}

void ReaderPopupMenu::toggleBold()
{
    reRenderKeepingPlace(
        [] {
            // Switches between "<b>" and no tag.
            platform::program::pageBoldTag =
                platform::program::pageBoldTag == QLatin1String("<b>") ? QString() : QStringLiteral("<b>");
            return true;
        },
        1.0);
}

// The new size makes the page longer, so the same text lies further down.
void ReaderPopupMenu::enlargeFont()
{
    // The offset is scaled by 1.4: 1000 pixels down becomes 1400.
    reRenderKeepingPlace(
        [] {
            platform::program::pageFontSize += kFontSizeStep;
            return true;
        },
        1.4);
}

void ReaderPopupMenu::nextColour()
{
    reRenderKeepingPlace(
        [] {
            const std::optional<QString> next = nextPageColour(platform::program::pageTextColor);
            // A colour outside the cycle is left unchanged.
            if (!next)
                return false;
            platform::program::pageTextColor = *next;
            return true;
        },
        1.0);
}

void ReaderPopupMenu::chooseFont()
{
    // With the list open, the item's click confirms the choice: the current entry becomes the
    // face, or the face stays as it is when nothing is selected.
    if (!fontList->isHidden()) {
        reRenderKeepingPlace(
            [this] {
                if (QListWidgetItem* chosen = fontList->currentItem())
                    platform::program::pageFontFace = chosen->text();
                fontList->hide();
                fontItem->setCaption(QStringLiteral("设置字体 "));
                return true;
            },
            1.0);
        return;
    }
    fontList->show();
    fontList->raise();
    fontItem->setCaption(QStringLiteral("确定使用此字体 "));
    // An empty face is set to the default face before the list is filled.
    if (platform::program::pageFontFace.isEmpty())
        platform::program::pageFontFace = QStringLiteral("宋体");
    listFontsButton.press();
    QStringList fonts;
    for (int row = 0; row < fontList->count(); ++row)
        fonts << fontList->item(row)->text();
    // The page shows a Windows face in the family the program maps it to (as the page writer does).
    const QString shownAs = QFont::substitute(platform::program::pageFontFace);
    // The first exact match is chosen, else a case-insensitive match of the mapped family, else
    // the last row; an empty list gives -1, which leaves no row current.
    fontList->setCurrentRow(fontListSelection(fonts, platform::program::pageFontFace, shownAs));
}

// Renders without keeping the place, so the page starts at its top; the bold, pause and
// ignore-case captions are left as they are.
void ReaderPopupMenu::restoreDefaults()
{
    captureItem->setCaption(QStringLiteral("可取词 "));
    readAloudItem->setCaption(QStringLiteral("可朗读 "));
    platform::program::wordCaptureSwitch = QStringLiteral("yes");
    platform::program::readAloudSwitch = QStringLiteral("yes");
    platform::program::pageFontFace = QStringLiteral("宋体");
    platform::program::pageTextColor = QStringLiteral("black");
    platform::program::pageBoldTag.clear();
    platform::program::pageFontSize = 11;
    actions_.reRender();
}

void ReaderPopupMenu::pauseOrResumeReading()
{
    platform::runGuarded([&] {
        // With reading switched off, the voice is stopped and the caption is left as it is.
        if (platform::program::readAloudSwitch == QLatin1String("no")) {
            actions_.stopVoice();
        } else if (pauseReadingItem->caption() == QStringLiteral("暂停朗读 ")) {
            actions_.pauseVoice();
            pauseReadingItem->setCaption(QStringLiteral("继续朗读 "));
        } else {
            actions_.resumeVoice();
            pauseReadingItem->setCaption(QStringLiteral("暂停朗读 "));
        }
    });
}

void ReaderPopupMenu::copySelection()
{
    // The selection arrives later, so the popup hides before the clipboard is filled. The
    // clipboard gets at most kCopyLimit UTF-16 units.
    view_.page()->runJavaScript(QStringLiteral("window.getSelection().toString()"), [](const QVariant& text) {
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->clear();
        clipboard->setText(text.toString().left(kCopyLimit));
    });
    hide();
}

void ReaderPopupMenu::openFindBox()
{
    platform::runGuarded([&] { actions_.showFindBox(); });
    hide();
}

void ReaderPopupMenu::toggleIgnoreCase()
{
    // The caption follows the new flag, not the caption that was shown.
    platform::program::ignoreCaseLookup = !platform::program::ignoreCaseLookup;
    ignoreCaseItem->setCaption(platform::program::ignoreCaseLookup ? QStringLiteral("忽略大小写 ")
                                                                   : QStringLiteral("区别大小写 "));
}

} // namespace shell
