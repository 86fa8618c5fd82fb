#include "dictionary/quick_lookup_bar.h"

#include "controls/plain_text.h"
#include "dictionary/bar_lookups.h"
#include "dictionary/char_kinds.h"
#include "dictionary/painted_strip.h"
#include "platform/private_fonts.h"
#include "platform/twips.h"
#include "platform/program_state.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>

#include <algorithm>

namespace lookup {

namespace {

constexpr int kFontPoints = 15;
constexpr qsizetype kLongestSearchText = 200;
constexpr qsizetype kLongestLookupText = 60;
constexpr int kSearchBoxWidthTwips = 2400;
constexpr int kGapAfterPhoneticTwips = 200;
constexpr int kStripRaisedTwips = 70;
constexpr int kStripRightMarginTwips = 60;
const QColor kResultColour(0x40, 0x40, 0x40);
const QColor kPhoneticColour(0xFF, 0x80, 0x00);
const QColor kSearchTextColour(0x80, 0x80, 0x80);
const QString kCopySeparator = QStringLiteral("   /   ");
const QString kResultTooltip = QStringLiteral("双击复制解析到剪贴板/右键弹出菜单");

QLabel* hiddenLabel(QWidget* parent)
{
    auto* label = controls::plainLabel(parent);
    QFont font = label->font();
    font.setPointSize(kFontPoints);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, kPhoneticColour);
    label->setPalette(palette);
    label->hide();
    return label;
}

void setTextColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

} // namespace

QuickLookupBar::QuickLookupBar(QString programFolder, QWidget* parent)
    : QWidget(parent), m_programFolder(std::move(programFolder)),
      m_phoneticFontPath(platform::phoneticFontFile(m_programFolder))
{
    buildControls();
    const QString phoneticFamily = platform::addPrivateFont(m_phoneticFontPath);
    m_phoneticFontAdded = !phoneticFamily.isEmpty();
    if (m_phoneticFontAdded) {
        QFont font = stLabel4->font();
        font.setFamily(phoneticFamily);
        stLabel4->setFont(font);
    }
    // The phonetic panel prints what stLabel4 holds, so it writes in the label's font and colour.
    PicDatiLB4->setFont(stLabel4->font());
    setTextColour(PicDatiLB4, QPalette::WindowText, stLabel4->palette().color(QPalette::WindowText));
}

QuickLookupBar::~QuickLookupBar()
{
    if (m_phoneticFontAdded)
        platform::removePrivateFont(m_phoneticFontPath);
}

void QuickLookupBar::buildControls()
{
    StText3 = new QLineEdit(this);
    QFont searchFont(QStringLiteral("宋体"));
    searchFont.setPointSize(kFontPoints);
    StText3->setFont(searchFont);
    StText3->setFrame(false);
    StText3->setToolTip(QStringLiteral("回车查简析"));
    StText3->setMaxLength(kLongestSearchText);
    setTextColour(StText3, QPalette::Text, kSearchTextColour);
    StText3->installEventFilter(this);
    connect(StText3, &QLineEdit::textChanged, this, &QuickLookupBar::onSearchTextChanged);
    connect(StText3, &QLineEdit::returnPressed, this, &QuickLookupBar::onEnterInSearchBox);
    StText3->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(StText3, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu* menu = searchBoxMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(StText3->mapToGlobal(at));
    });

    // The bar starts empty: no result and no phonetic panel until the first lookup.
    stLabel3 = hiddenLabel(this);
    stLabel4 = hiddenLabel(this);

    PicDatiLB4 = new PaintedStrip(this);
    PicDatiLB4->hide();
    PicDatiLB4->setFixedWidth(0);

    PicturePT = new PaintedStrip(this);
    PicturePT->setFont(searchFont);
    setTextColour(PicturePT, QPalette::WindowText, kResultColour);
    PicturePT->setMouseTracking(true);
    PicturePT->installEventFilter(this);
    placeSearchBox();
    paintResultStrip(resultLeft());
}

// Ctrl+X ends the program wherever the main window has the keyboard, so the menu does not offer it for "cut".
QMenu* QuickLookupBar::searchBoxMenu() const
{
    QMenu* menu = StText3->createStandardContextMenu();
    const QString cutKeys = QKeySequence(QKeySequence::Cut).toString(QKeySequence::NativeText);
    for (QAction* action : menu->actions())
        if (action->text().section(u'\t', 1) == cutKeys)
            action->setText(action->text().section(u'\t', 0, 0));
    return menu;
}

void QuickLookupBar::setBackgroundPicture(const QPixmap& picture)
{
    PicDatiLB4->setBackgroundPicture(picture);
    PicturePT->setBackgroundPicture(picture);
}

void QuickLookupBar::placeSearchBox()
{
    const int boxHeight = StText3->sizeHint().height();
    const int top = std::max(0, (height() - boxHeight) / 2);
    StText3->setGeometry(0, top, platform::twipsToPixels(kSearchBoxWidthTwips), boxHeight);
    // The hidden labels stand right of the box, level with its text; the panels take their places.
    stLabel4->move(StText3->geometry().right() + 1 + platform::twipsToPixels(kGapAfterPhoneticTwips), top);
    stLabel3->move(stLabel3->x(), top);
}

void QuickLookupBar::resizeEvent(QResizeEvent*)
{
    placeSearchBox();
    if (PicDatiLB4->isVisible())
        PicDatiLB4->setGeometry(stLabel4->geometry());
    paintResultStrip(resultLeft());
}

void QuickLookupBar::onSearchTextChanged()
{
    const QString text = StText3->text();
    program::lookupText = text.left(kLongestLookupText);
    m_lastSearchText = text;
    if (m_pageSelecting || text.isEmpty())
        return;
    if (startsAsChinese(text)) {
        lookupPinyinInBar();
        // A Chinese word taken from the page leaves the box once its pinyin shows; one typed into
        // the box stays for the learner to go on typing.
        if (!m_searchBoxFocused)
            StText3->clear();
    }
    if (startsAsEnglish(StText3->text()))
        lookupEnglishInBar();
}

void QuickLookupBar::onEnterInSearchBox()
{
    if (StText3->text().isEmpty())
        return;
    if (startsAsChinese(StText3->text()))
        lookupPinyinInBar();
    if (startsAsEnglish(StText3->text()))
        lookupEnglishInBar();
}

void QuickLookupBar::hidePhoneticPanel()
{
    stLabel4->clear();
    stLabel4->adjustSize();
    PicDatiLB4->hide();
    PicDatiLB4->setFixedWidth(0);
    PicDatiLB4->clearText();
}

// Lookups work in memory and end before any other event runs, so requests never overlap: each one
// paints its own word's result, and the newest request is always the one shown.
void QuickLookupBar::lookupPinyinInBar()
{
    stLabel3->clear();
    hidePhoneticPanel();
    stLabel3->setText(pinyinForBar(StText3->text(), m_programFolder));
    stLabel3->adjustSize();
    paintResultStrip(resultLeft());
}

void QuickLookupBar::lookupEnglishInBar()
{
    const EnglishBarResult found = englishForBar(StText3->text(), m_programFolder);

    stLabel3->clear();
    hidePhoneticPanel();
    stLabel4->setText(found.phonetic);
    stLabel4->adjustSize();
    PicDatiLB4->setFixedWidth(stLabel4->width());
    PicDatiLB4->setGeometry(stLabel4->geometry());
    PicDatiLB4->printText(found.phonetic, 0);
    PicDatiLB4->show();

    stLabel3->setText(found.explanation);
    stLabel3->adjustSize();
    const int left = resultLeft();
    stLabel3->move(left, stLabel3->y());
    paintResultStrip(left);
}

int QuickLookupBar::resultLeft() const
{
    return stLabel4->x() + stLabel4->width() + platform::twipsToPixels(kGapAfterPhoneticTwips);
}

void QuickLookupBar::paintResultStrip(int left)
{
    // The strip reaches a little above the bar, so its text lines up with the search box.
    const int raised = platform::twipsToPixels(kStripRaisedTwips);
    const int width = std::max(0, this->width() - left - platform::twipsToPixels(kStripRightMarginTwips));
    PicturePT->setGeometry(left, -raised, width, height() + raised);
    PicturePT->printText(stLabel3->text(), stLabel3->y() + raised);
}

void QuickLookupBar::copyResult()
{
    const QString search = StText3->text();
    const QString copied =
        startsAsEnglish(search) ? search + kCopySeparator + stLabel3->text() : stLabel3->text();
    QGuiApplication::clipboard()->setText(copied);
}

QString QuickLookupBar::searchText() const
{
    return StText3->text();
}

void QuickLookupBar::setSearchText(const QString& text)
{
    StText3->setText(text);
}

void QuickLookupBar::focusSearchBox()
{
    StText3->setFocus();
}

void QuickLookupBar::markSearchBoxUnfocused()
{
    m_searchBoxFocused = false;
}

void QuickLookupBar::setPageSelecting(bool selecting)
{
    m_pageSelecting = selecting;
}

void QuickLookupBar::lookUpReleasedSelection()
{
    stLabel3->clear();
    PicturePT->clearText();
    if (startsAsChinese(m_lastSearchText))
        lookupPinyinInBar();
    if (startsAsEnglish(m_lastSearchText))
        lookupEnglishInBar();
}

void QuickLookupBar::clearBar()
{
    StText3->clear();
    stLabel3->clear();
    PicturePT->clearText();
    hidePhoneticPanel();
}

bool QuickLookupBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == StText3) {
        if (event->type() == QEvent::FocusIn)
            m_searchBoxFocused = true;
        else if (event->type() == QEvent::FocusOut)
            m_searchBoxFocused = false;
    } else if (watched == PicturePT) {
        switch (event->type()) {
        case QEvent::MouseButtonDblClick:
            copyResult();
            return true;
        case QEvent::MouseMove:
            PicturePT->setToolTip(stLabel3->text().isEmpty() ? QString() : kResultTooltip);
            break;
        case QEvent::MouseButtonPress: {
            const auto* press = static_cast<QMouseEvent*>(event);
            if (press->button() == Qt::RightButton) {
                emit popupRequested(press->globalPosition().toPoint());
                return true;
            }
            break;
        }
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace lookup
