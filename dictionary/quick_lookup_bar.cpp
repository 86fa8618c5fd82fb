/*
 * Builds the quick-lookup bar from a search box, two hidden labels and two painted strips. A
 * lookup sets the labels' text and size, the labels' places decide where the phonetic panel and
 * the result strip stand, and the strips print that text over the shared background picture. Text
 * changes, Enter and a released page selection choose the pinyin or English lookup by how the text
 * starts. The event filter tracks the box's focus and turns clicks on the result strip into
 * copying and popup requests.
 */
#include "dictionary/quick_lookup_bar.h"

#include "controls/plain_text.h"
#include "controls/widget_look.h"
#include "dictionary/bar_lookups.h"
#include "dictionary/char_kinds.h"
#include "dictionary/painted_strip.h"
#include "platform/private_fonts.h"
#include "platform/program_state.h"
#include "platform/twips.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

#include <algorithm>

namespace dictionary
{

namespace
{

constexpr int kFontPoints = 15;
// The box takes up to 200 characters; the program's shared lookup text keeps only the first 60.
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

} // namespace

QuickLookupBar::QuickLookupBar(QString programFolder, QWidget* parent)
    : QWidget(parent), m_programFolder(std::move(programFolder)),
      m_phoneticFontPath(platform::phoneticFontFile(m_programFolder))
{
    buildControls();
    const QString phoneticFamily = platform::addPrivateFont(m_phoneticFontPath);
    // An empty family means the font was not added, so the destructor has nothing to remove.
    m_phoneticFontAdded = !phoneticFamily.isEmpty();
    if (m_phoneticFontAdded) {
        QFont font = phoneticLabel->font();
        font.setFamily(phoneticFamily);
        phoneticLabel->setFont(font);
    }
    // The phonetic panel prints what phoneticLabel holds, so it writes in the label's font and colour.
    phoneticPanel->setFont(phoneticLabel->font());
    controls::setColour(phoneticPanel, QPalette::WindowText,
                        phoneticLabel->palette().color(QPalette::WindowText));
}

QuickLookupBar::~QuickLookupBar()
{
    if (m_phoneticFontAdded)
        platform::removePrivateFont(m_phoneticFontPath);
}

void QuickLookupBar::buildControls()
{
    searchBox = new QLineEdit(this);
    QFont searchFont(QStringLiteral("宋体"));
    searchFont.setPointSize(kFontPoints);
    searchBox->setFont(searchFont);
    searchBox->setFrame(false);
    searchBox->setToolTip(QStringLiteral("回车查简析"));
    searchBox->setMaxLength(kLongestSearchText);
    controls::setColour(searchBox, QPalette::Text, kSearchTextColour);
    searchBox->installEventFilter(this);
    connect(searchBox, &QLineEdit::textChanged, this, &QuickLookupBar::onSearchTextChanged);
    connect(searchBox, &QLineEdit::returnPressed, this, &QuickLookupBar::onEnterInSearchBox);
    searchBox->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(searchBox, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu* menu = searchBoxMenu();
        // searchBoxMenu makes a new menu for each request, so each one deletes itself once it
        // closes.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(searchBox->mapToGlobal(at));
    });

    // The bar starts empty: no result and no phonetic panel until the first lookup.
    resultLabel = hiddenLabel(this);
    phoneticLabel = hiddenLabel(this);

    phoneticPanel = new PaintedStrip(this);
    phoneticPanel->hide();
    // Width 0 keeps the hidden panel from taking room; where the result strip starts is read from
    // phoneticLabel, not from this panel.
    phoneticPanel->setFixedWidth(0);

    resultStrip = new PaintedStrip(this);
    resultStrip->setFont(searchFont);
    controls::setColour(resultStrip, QPalette::WindowText, kResultColour);
    resultStrip->setMouseTracking(true);
    resultStrip->installEventFilter(this);
    placeSearchBox();
    // placeSearchBox runs first because it sets phoneticLabel's x, which resultLeft reads.
    paintResultStrip(resultLeft());
}

// Ctrl+X ends the program wherever the main window has the keyboard, so the menu does not offer it for "cut".
QMenu* QuickLookupBar::searchBoxMenu() const
{
    QMenu* menu = searchBox->createStandardContextMenu();
    const QString cutKeys = QKeySequence(QKeySequence::Cut).toString(QKeySequence::NativeText);
    // A standard action's text is its caption, a tab, then its native shortcut; the action whose
    // shortcut equals the Cut keys keeps only its caption.
    for (QAction* action : menu->actions())
        if (action->text().section(u'\t', 1) == cutKeys)
            action->setText(action->text().section(u'\t', 0, 0));
    return menu;
}

void QuickLookupBar::setBackgroundPicture(const QPixmap& picture)
{
    phoneticPanel->setBackgroundPicture(picture);
    resultStrip->setBackgroundPicture(picture);
}

void QuickLookupBar::placeSearchBox()
{
    const int boxHeight = searchBox->sizeHint().height();
    // A bar shorter than the box puts the box at the top instead of above it.
    const int top = std::max(0, (height() - boxHeight) / 2);
    searchBox->setGeometry(0, top, platform::twipsToPixels(kSearchBoxWidthTwips), boxHeight);
    // The hidden labels stand right of the box, level with its text; the panels take their places.
    phoneticLabel->move(searchBox->geometry().right() + 1 + platform::twipsToPixels(kGapAfterPhoneticTwips),
                        top);
    resultLabel->move(resultLabel->x(), top);
}

void QuickLookupBar::resizeEvent(QResizeEvent*)
{
    placeSearchBox();
    // A hidden panel keeps width 0, so only a shown one follows the label to its new place.
    if (phoneticPanel->isVisible())
        phoneticPanel->setGeometry(phoneticLabel->geometry());
    paintResultStrip(resultLeft());
}

void QuickLookupBar::onSearchTextChanged()
{
    const QString text = searchBox->text();
    platform::program::lookupText = text.left(kLongestLookupText);
    m_lastSearchText = text;
    // During a page selection the text is only remembered; lookUpReleasedSelection looks it up
    // once the selection ends.
    if (m_pageSelecting || text.isEmpty())
        return;
    if (startsAsChinese(text)) {
        lookupPinyinInBar();
        // A Chinese word taken from the page leaves the box once its pinyin shows; one typed into
        // the box stays for the learner to go on typing.
        if (!m_searchBoxFocused)
            searchBox->clear();
    }
    // The box is read again, so a Chinese word just cleared from it is not also tried as English.
    if (startsAsEnglish(searchBox->text()))
        lookupEnglishInBar();
}

void QuickLookupBar::onEnterInSearchBox()
{
    if (searchBox->text().isEmpty())
        return;
    if (startsAsChinese(searchBox->text()))
        lookupPinyinInBar();
    if (startsAsEnglish(searchBox->text()))
        lookupEnglishInBar();
}

void QuickLookupBar::hidePhoneticPanel()
{
    phoneticLabel->clear();
    // The emptied label shrinks to its empty size, which pulls resultLeft back towards the search
    // box.
    phoneticLabel->adjustSize();
    phoneticPanel->hide();
    phoneticPanel->setFixedWidth(0);
    phoneticPanel->clearText();
}

// Lookups work in memory and end before any other event runs, so requests never overlap: each one
// paints its own word's result, and the newest request is always the one shown.
void QuickLookupBar::lookupPinyinInBar()
{
    resultLabel->clear();
    hidePhoneticPanel();
    resultLabel->setText(pinyinForBar(searchBox->text(), m_programFolder));
    resultLabel->adjustSize();
    paintResultStrip(resultLeft());
}

void QuickLookupBar::lookupEnglishInBar()
{
    const EnglishBarResult found = englishForBar(searchBox->text(), m_programFolder);

    resultLabel->clear();
    hidePhoneticPanel();
    phoneticLabel->setText(found.phonetic);
    phoneticLabel->adjustSize();
    // The fixed width must change before setGeometry, or the width 0 set by hidePhoneticPanel
    // would clamp the new geometry.
    phoneticPanel->setFixedWidth(phoneticLabel->width());
    phoneticPanel->setGeometry(phoneticLabel->geometry());
    phoneticPanel->printText(found.phonetic, 0);
    phoneticPanel->show();

    resultLabel->setText(found.explanation);
    resultLabel->adjustSize();
    const int left = resultLeft();
    // resultLabel's x is moved to the strip's start, so the label records where its text is
    // printed.
    resultLabel->move(left, resultLabel->y());
    paintResultStrip(left);
}

int QuickLookupBar::resultLeft() const
{
    return phoneticLabel->x() + phoneticLabel->width() + platform::twipsToPixels(kGapAfterPhoneticTwips);
}

void QuickLookupBar::paintResultStrip(int left)
{
    // The strip reaches a little above the bar, so its text lines up with the search box.
    const int raised = platform::twipsToPixels(kStripRaisedTwips);
    // A left edge past the margin gives width 0, not a negative width.
    const int width = std::max(0, this->width() - left - platform::twipsToPixels(kStripRightMarginTwips));
    resultStrip->setGeometry(left, -raised, width, height() + raised);
    // Example: with raised 5 and resultLabel at y 4, the strip starts at y -5 and prints at 9
    // inside it, which is 4 in the bar, level with the label.
    resultStrip->printText(resultLabel->text(), resultLabel->y() + raised);
}

void QuickLookupBar::copyResult()
{
    const QString search = searchBox->text();
    const QString copied =
        startsAsEnglish(search) ? search + kCopySeparator + resultLabel->text() : resultLabel->text();
    QGuiApplication::clipboard()->setText(copied);
}

QString QuickLookupBar::searchText() const
{
    return searchBox->text();
}

void QuickLookupBar::setSearchText(const QString& text)
{
    searchBox->setText(text);
}

void QuickLookupBar::focusSearchBox()
{
    searchBox->setFocus();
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
    resultLabel->clear();
    resultStrip->clearText();
    // The kind of lookup is judged from the text remembered during the selection, while the
    // lookups themselves read the box.
    if (startsAsChinese(m_lastSearchText))
        lookupPinyinInBar();
    if (startsAsEnglish(m_lastSearchText))
        lookupEnglishInBar();
}

void QuickLookupBar::clearBar()
{
    searchBox->clear();
    resultLabel->clear();
    resultStrip->clearText();
    hidePhoneticPanel();
}

bool QuickLookupBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == searchBox) {
        if (event->type() == QEvent::FocusIn)
            m_searchBoxFocused = true;
        else if (event->type() == QEvent::FocusOut)
            m_searchBoxFocused = false;
    } else if (watched == resultStrip) {
        switch (event->type()) {
        case QEvent::MouseButtonDblClick:
            copyResult();
            return true;
        case QEvent::MouseMove:
            // An empty tooltip shows nothing, so the hint appears only while there is a result to
            // copy.
            resultStrip->setToolTip(resultLabel->text().isEmpty() ? QString() : kResultTooltip);
            break;
        case QEvent::MouseButtonPress: {
            const auto* press = static_cast<QMouseEvent*>(event);
            if (press->button() == Qt::RightButton) {
                // Only right presses are consumed; other buttons go on to the base filter.
                emit popupRequested(press->globalPosition().toPoint());
                return true;
            }
            break;
        }
        default:
            break;
        }
    }
    // Focus events on the box are only watched, never consumed, so the box still gets them.
    return QWidget::eventFilter(watched, event);
}

} // namespace dictionary
