/*
 * Builds the dictionary window's controls in twips on a tool-window frame and wires them together:
 * three query rows, a phonetic label, a result label and a DictView page below them. Edits to the
 * selection and mouse-word rows can speak both rows through speakRows. Enter in those two rows
 * starts a lookup through runSharedLookup, and Enter in the English row starts a sentence search.
 * Every page navigation passes a filter, and the lock that filter can set stays on until the find
 * command clears it. The constructor has to run buildRows before buildHistories, because the
 * history rows take the rows and their frames; it also adds the phonetic font, which the
 * destructor gives back.
 */
#include "dictionary/dictionary_window.h"

#include "controls/builtin_pictures.h"
#include "controls/picture_button.h"
#include "controls/plain_text.h"
#include "controls/tool_window_frame.h"
#include "controls/twips_place.h"
#include "controls/widget_look.h"
#include "dictionary/char_kinds.h"
#include "dictionary/dict_history_row.h"
#include "dictionary/dict_page.h"
#include "dictionary/dict_speech.h"
#include "dictionary/dict_view.h"
#include "platform/guarded_steps.h"
#include "platform/private_fonts.h"
#include "platform/program_folder.h"
#include "platform/program_state.h"
#include "platform/twips.h"
#include "speech/speaker_picture.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>

namespace dictionary
{

namespace
{

using controls::PictureButton;
using controls::placeTwips;
using controls::setColour;
using controls::songFont;
using platform::pixelsToTwips;
using platform::twipsToPixels;

constexpr int kDesignWidthTwips = 9135;
constexpr int kDesignHeightTwips = 6930;
constexpr int kRowHeightTwips = 330;
constexpr int kFirstRowTop = 560;
constexpr int kSecondRowTop = 1040;
constexpr int kResultTop = 1480;
constexpr int kPageLeft = 150;
constexpr int kPageTop = 2040;
// The page is centred across the design width: 9135 - 2*150 = 8835 twips wide, with 150 twips left
// on each side. layoutWindow keeps this balance when it resizes the window.
constexpr int kPageWidth = kDesignWidthTwips - 2 * kPageLeft;
constexpr int kPageHeight = 4700;
constexpr int kPhoneticLeft = 300;
constexpr int kResultGap = 200;
constexpr int kHistoryButtonTwips = 300;
const QColor kWindowColour(236, 244, 252);
const QColor kShapeColour(125, 166, 255);
const QColor kPhoneticColour(0xFF, 0x80, 0x00);
const QColor kResultColour(0x00, 0x80, 0x00);

// A thin frame drawn around a row's box (the window's shapes).
class Shape : public QWidget
{
  public:
    using QWidget::QWidget;

  protected:
    // The rectangle is shrunk by one pixel on the right and bottom so the last line of the frame
    // falls inside the widget and is not clipped.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(kShapeColour);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

// Reads box's geometry, so the box must already be placed. The frame sits 2 pixels outside the box
// on every side, lets clicks through to the row, and is lowered beneath it.
Shape* shapeAround(QWidget* parent, QWidget* box)
{
    auto* shape = new Shape(parent);
    shape->setAttribute(Qt::WA_TransparentForMouseEvents);
    shape->setGeometry(box->geometry().adjusted(-2, -2, 2, 2));
    shape->lower();
    return shape;
}

// The row has no frame of its own; shapeAround draws its border.
QLineEdit* rowBox(QWidget* parent, const QString& toolTip)
{
    auto* box = new QLineEdit(parent);
    box->setFont(songFont(10.5));
    box->setFrame(false);
    box->setToolTip(controls::plainToolTip(toolTip));
    return box;
}

// Every command button has the row height, so buttons line up with the rows at the same top.
PictureButton* commandButton(QWidget* parent, const QString& caption, int left, int top, int width)
{
    auto* button = new PictureButton(parent);
    button->setCaption(caption);
    button->setCaptionFont(songFont(9.75));
    placeTwips(button, left, top, width, kRowHeightTwips);
    return button;
}

} // namespace

DictionaryWindow::DictionaryWindow()
    : QWidget(nullptr, Qt::Tool), m_programFolder(platform::program::programFolder()),
      m_phoneticFontPath(platform::phoneticFontFile(m_programFolder))
{
    setObjectName(QStringLiteral("DictionaryWindow"));
    setWindowTitle(QStringLiteral("中英文词典"));
    setAutoFillBackground(true);
    setColour(this, QPalette::Window, kWindowColour);
    // Starts at the design size; layoutWindow then fixes the width from the page frame.
    resize(twipsToPixels(kDesignWidthTwips), twipsToPixels(kDesignHeightTwips));

    controls::FrameVariant variant;
    variant.maximiseButtons = false;
    m_frame = new controls::ToolWindowFrame(this, variant);
    m_frame->titleLabel()->setText(QStringLiteral("中英文词典"));
    buildRows();
    buildResults();
    buildHistories();

    // Minimising also clears dictOpenedFromWordList. Hiding by the close button leaves that flag
    // as it is.
    connect(m_frame->minimiseButton(), &PictureButton::clicked, this, [this] {
        showMinimized();
        platform::program::dictOpenedFromWordList = false;
    });
    connect(m_frame->closeButton(), &PictureButton::clicked, this, &QWidget::hide);
    // Alt then F4 and the window manager's close take the close button's way, so rows, results and histories
    // are not lost to a stray key.
    connect(m_frame, &controls::ToolWindowFrame::unloadRequested, this, &QWidget::hide);
    // Runs on each relayout of the frame's content, so the page view follows the page frame's
    // size.
    m_frame->setContentLayout([this] {
        layoutWindow();
        // A resize back from the task bar puts the window on top again.
        raise();
    });

    platform::runGuardedSteps(
        [&] {
            // An empty family means the font was not added. In that case the label keeps its Song
            // font and the destructor does not try to remove the font.
            const QString family = platform::addPrivateFont(m_phoneticFontPath);
            m_phoneticFontAdded = !family.isEmpty();
            if (m_phoneticFontAdded) {
                QFont font = phoneticLabel->font();
                font.setFamily(family);
                phoneticLabel->setFont(font);
            }
        },
        [&] { pageView->setUrl(QUrl(QStringLiteral("about:blank"))); }, [&] { layoutWindow(); },
        [&] {
            // Placement comes after layoutWindow, so the frame places the window at its final
            // width.
            m_frame->placeAtLoad();
            show();
        });
}

DictionaryWindow::~DictionaryWindow()
{
    platform::runGuardedSteps(
        [&] {
            // Only a font that this window added is removed.
            if (m_phoneticFontAdded)
                platform::removePrivateFont(m_phoneticFontPath);
        },
        [] { platform::program::dictOpenedFromWordList = false; },
        [&] { phoneticLabel->setFont(songFont(phoneticLabel->font().pointSizeF())); },
        [] { platform::program::dictWindowState.clear(); });
}

void DictionaryWindow::buildRows()
{
    m_mouseWordCaption = controls::plainLabel(this, QStringLiteral("鼠标英文："));
    m_mouseWordCaption->setFont(songFont(10.5));
    // Captions sit 30 twips lower than their rows so the caption text lines up with the text in
    // the boxes.
    placeTwips(m_mouseWordCaption, 200, kFirstRowTop + 30, 1050, kRowHeightTwips);
    mouseWordRow = rowBox(this, QStringLiteral("回车查单词的简析"));
    placeTwips(mouseWordRow, 1250, kFirstRowTop, 1500, kRowHeightTwips);
    englishRow = rowBox(this, QStringLiteral("回车查英文例句"));
    // The English query starts as "book".
    englishRow->setText(QStringLiteral("book"));
    placeTwips(englishRow, 2850, kFirstRowTop, 1900, kRowHeightTwips);
    sentencesButton = commandButton(this, QStringLiteral("英文例句"), 5800, kFirstRowTop, 1100);
    ignoreCaseBox = new QCheckBox(QStringLiteral("忽略大小写"), this);
    ignoreCaseBox->setChecked(true);
    ignoreCaseBox->setFont(songFont(9.75));
    placeTwips(ignoreCaseBox, 7000, kFirstRowTop, 1900, kRowHeightTwips);

    m_selectionCaption = controls::plainLabel(this, QStringLiteral("拖选文本："));
    m_selectionCaption->setFont(songFont(10.5));
    placeTwips(m_selectionCaption, 200, kSecondRowTop + 30, 1050, kRowHeightTwips);
    selectionRow = rowBox(this, QStringLiteral("回车查(简明拼音或英文词组解析)"));
    placeTwips(selectionRow, 1250, kSecondRowTop, 3500, kRowHeightTwips);
    chineseDictionaryButton = commandButton(this, QStringLiteral("汉语词典"), 5800, kSecondRowTop, 1100);
    // The speaker button has no caption; giveSpeakerPictures provides its look.
    speakerButton = commandButton(this, QString(), 7000, kSecondRowTop, 450);
    speech::giveSpeakerPictures(speakerButton);
    speakerButton->setToolTip(QStringLiteral("朗读"));
    autoSpeakBox = new QCheckBox(QStringLiteral("自动"), this);
    autoSpeakBox->setChecked(true);
    autoSpeakBox->setFont(songFont(9.75));
    placeTwips(autoSpeakBox, 7500, kSecondRowTop, 750, kRowHeightTwips);
    findButton = commandButton(this, QStringLiteral("查找 "), 8250, kSecondRowTop, 700);

    // The frames are made after the rows are placed, because shapeAround copies each row's
    // geometry.
    m_mouseWordFrame = shapeAround(this, mouseWordRow);
    m_englishFrame = shapeAround(this, englishRow);
    m_selectionFrame = shapeAround(this, selectionRow);

    // eventFilter watches all three rows: key presses in the selection and mouse-word rows, and
    // focus entering the English and selection rows.
    for (QLineEdit* row : {englishRow, selectionRow, mouseWordRow})
        row->installEventFilter(this);
    connect(englishRow, &QLineEdit::returnPressed, this, &DictionaryWindow::searchSentencesInDict);
    connect(selectionRow, &QLineEdit::returnPressed, this, &DictionaryWindow::onSelectionRowEnter);
    connect(mouseWordRow, &QLineEdit::returnPressed, this,
            [this] { runSharedLookup(&DictionaryWindow::lookupEnglishInDict); });
    connect(selectionRow, &QLineEdit::textChanged, this, &DictionaryWindow::onSelectionRowChanged);
    connect(mouseWordRow, &QLineEdit::textChanged, this, &DictionaryWindow::onMouseWordRowChanged);
    // Ticking or clearing the box sends focus back to the mouse-word row, ready for the next word.
    connect(ignoreCaseBox, &QCheckBox::clicked, this, [this] { mouseWordRow->setFocus(); });
    connect(sentencesButton, &PictureButton::clicked, this, &DictionaryWindow::searchSentencesInDict);
    connect(chineseDictionaryButton, &PictureButton::clicked, this, &DictionaryWindow::lookupSelectionInDict);
    connect(findButton, &PictureButton::clicked, this, &DictionaryWindow::openFindDialog);
    connect(speakerButton, &PictureButton::clicked, this, &DictionaryWindow::speakRows);
    // Losing focus sets the button's lit state back to 0.
    for (PictureButton* button : {sentencesButton, chineseDictionaryButton, findButton})
        connect(button, &PictureButton::focusLost, button, [button] { button->setLitState(0); });
}

void DictionaryWindow::buildResults()
{
    // The "_" placeholder and adjustSize give the label a width before placeResult reads it.
    phoneticLabel = controls::plainLabel(this, QStringLiteral("_"));
    phoneticLabel->setFont(songFont(15));
    setColour(phoneticLabel, QPalette::WindowText, kPhoneticColour);
    phoneticLabel->move(twipsToPixels(kPhoneticLeft), twipsToPixels(kResultTop));
    phoneticLabel->adjustSize();

    resultLabel = controls::plainLabel(this, QStringLiteral(" "));
    resultLabel->setFont(songFont(18));
    setColour(resultLabel, QPalette::WindowText, kResultColour);
    resultLabel->setAttribute(Qt::WA_TranslucentBackground);

    pageFrame = new QWidget(this);
    placeTwips(pageFrame, kPageLeft, kPageTop, kPageWidth, kPageHeight);
    auto* pageOutline = new Shape(this);
    pageOutline->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The outline is 10 twips left of the page and 20 twips above it, and 25 and 30 twips larger,
    // so it encloses the frame.
    placeTwips(pageOutline, kPageLeft - 10, kPageTop - 20, kPageWidth + 25, kPageHeight + 30);
    pageOutline->lower();
    pageView = new DictView(m_programFolder, pageFrame);
    // Once navigationSetsLock holds for any URL, navigationLocked stays true and every later
    // navigation is cancelled, that one included, until openFindDialog clears it. If the check
    // fails, the lock keeps its old value.
    pageView->setNavigationFilter([this](const QUrl& url) {
        platform::runGuarded([&] {
            if (navigationSetsLock(url))
                navigationLocked = true;
        });
        return !navigationLocked;
    });
    connect(pageView, &DictView::pageReport, this, &DictionaryWindow::dictPageReport);
    // This needs phoneticLabel already sized and pageView already made, which is why it comes
    // last.
    placeResult(ResultPlace::AfterPhonetic);
}

void DictionaryWindow::buildHistories()
{
    // A row's history: its list, back and forward buttons on a grey strip at the row's right end, and the
    // drop-down panel (a list) that opens under the row's frame.
    auto historyRow = [this](QLineEdit* row, int top, QWidget* shape) {
        auto* strip = new QWidget(this);
        strip->setAutoFillBackground(true);
        setColour(strip, QPalette::Window, QColor(192, 192, 192));
        // Three buttons of 300 twips make a strip 900 twips wide, from 4800 to 5700, which ends
        // just before the command buttons at 5800.
        placeTwips(strip, 4800, top, 3 * kHistoryButtonTwips, kRowHeightTwips);
        PictureButton* buttons[3];
        const QString glyphs[3] = {QStringLiteral("▼"), QStringLiteral("◀"), QStringLiteral("▶")};
        for (int i = 0; i < 3; ++i) {
            buttons[i] = new PictureButton(strip);
            buttons[i]->setCaption(glyphs[i]);
            buttons[i]->setCaptionFont(songFont(9));
            placeTwips(buttons[i], i * kHistoryButtonTwips, 0, kHistoryButtonTwips, kRowHeightTwips);
        }
        auto* panel = new QWidget(this);
        panel->setAutoFillBackground(true);
        placeTwips(panel, 0, 0, 1900, 1800);
        auto* list = new QListWidget(panel);
        list->setFont(songFont(10.5));
        // The buttons go in glyph order: drop-down, back, forward.
        return new DictHistoryRow({row, buttons[0], buttons[1], buttons[2], panel, list, shape}, this);
    };

    englishHistory = historyRow(englishRow, kFirstRowTop, m_englishFrame);
    // A double-click closes the panel and puts the cursor back in the English row.
    connect(englishHistory->list(), &QListWidget::itemDoubleClicked, this, [this] {
        englishHistory->hidePanel();
        englishRow->setFocus();
    });
    selectionHistory = historyRow(selectionRow, kSecondRowTop, m_selectionFrame);
    // The selection row's entry replaces the mouse word and becomes the word the lookups read.
    selectionHistory->setRowWriter([this](const QString& entry) {
        // Cleared only when it holds text.
        if (!mouseWordRow->text().isEmpty())
            mouseWordRow->clear();
        selectionRow->setText(entry);
        // This is read after setText, so it sees the text as onSelectionRowChanged left it. For
        // example, the entry ".book" has its dot stripped and lookupWord becomes "book".
        lookupWord = selectionRow->text();
    });
    // Each history is given the other's row.
    englishHistory->setOtherRow(selectionHistory);
    selectionHistory->setOtherRow(englishHistory);
}

void DictionaryWindow::layoutWindow()
{
    const int pageLeft = pixelsToTwips(pageFrame->x());
    const int pageWidth = pixelsToTwips(pageFrame->width());
    // With the design values this is 2*150 + 8835 = 9135 twips. The window is resized only when
    // its width in twips differs, so a width that already matches is not resized again.
    const int width = 2 * pageLeft + pageWidth;
    if (pixelsToTwips(this->width()) != width)
        resize(twipsToPixels(width), this->height());
    const int edge = twipsToPixels(25);
    // The view starts 25 twips left of and above the frame and ends at its right and bottom edges,
    // so the frame clips off the view's top and left 25 twips.
    pageView->setGeometry(-edge, -edge, pageFrame->width() + edge, pageFrame->height() + edge);
}

void DictionaryWindow::placeResult(ResultPlace place)
{
    // The explanation starts right of the phonetic transcription; the pinyin, which has none, at the page's
    // edge.
    const bool afterPhonetic = place == ResultPlace::AfterPhonetic;
    // With the phonetic label at 300 twips, the explanation starts 200 twips past that label's
    // right edge.
    const int left = afterPhonetic ? phoneticLabel->x() + phoneticLabel->width() + twipsToPixels(kResultGap)
                                   : pageFrame->x();
    // The width is kept from going negative when left lies past the right edge.
    const int width = std::max(0, (afterPhonetic ? pageView->width() : pageFrame->width()) - left);
    // The height follows the font's size hint, 4 pixels above the result row.
    resultLabel->setGeometry(left, twipsToPixels(kResultTop) - 4, width, resultLabel->sizeHint().height());
}

void DictionaryWindow::setResult(const QString& explanation)
{
    resultLabel->setText(explanation);
    // The tooltip holds the whole explanation, so text cut off by the label's fixed width can
    // still be read.
    resultLabel->setToolTip(controls::plainToolTip(explanation));
}

void DictionaryWindow::speakRows()
{
    // Any failure in speech is kept inside the guard.
    platform::runGuarded(
        [&] { dictionary::speakRows(dictionaryVoices, selectionRow->text(), mouseWordRow->text()); });
}

void DictionaryWindow::onSelectionRowChanged(const QString& text)
{
    // Trace of ".book": the outer call is dotted, so it does not speak, and it sets "book". The
    // inner call is not dotted and the flag is still false, so it speaks and clears the flag. The
    // outer call then sets the flag, so the next undotted change is silent and clears it again. A
    // lone "." is neither spoken nor stripped.
    const bool dotted = text.startsWith(u'.');
    if (!dotted && autoSpeakBox->isChecked() && !m_dotStripped)
        speakRows();
    if (dotted && text.size() > 1) {
        // Runs this handler again for the shortened text while dotStripped still holds its old value.
        selectionRow->setText(text.mid(1));
        m_dotStripped = true;
    } else {
        m_dotStripped = false;
    }
}

void DictionaryWindow::onMouseWordRowChanged(const QString& text)
{
    // A word with a tone mark is pinyin and is not spoken.
    if (holdsToneMark(text))
        return;
    // Text that is empty or only blanks is not spoken.
    if (autoSpeakBox->isChecked() && !text.trimmed().isEmpty())
        speakRows();
}

void DictionaryWindow::onSelectionRowEnter()
{
    const QString row = selectionRow->text();
    // Enter on an empty row does nothing.
    if (row.isEmpty())
        return;
    // The row's first character chooses the lookup: the pinyin lookup for Chinese, the English
    // entry for anything else.
    if (startsAsChinese(row))
        runSharedLookup(&DictionaryWindow::lookupPinyinInDict);
    else
        runSharedLookup(&DictionaryWindow::lookupEnglishInDict);
}

void DictionaryWindow::openFindDialog()
{
    // The button is unlit, focus goes to the page, the find bar opens, and the navigation lock is
    // lifted last, so the page can navigate again.
    platform::runGuardedSteps([&] { findButton->setLitState(-1); }, [&] { pageView->setFocus(); },
                              [&] { pageView->showFindBar(); }, [&] { navigationLocked = false; });
}

bool DictionaryWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Key presses reach the filter before the line edit changes its text, so lookupWord keeps the
    // text from before the key.
    if (event->type() == QEvent::KeyPress && (watched == selectionRow || watched == mouseWordRow)) {
        // The lookups read the row's text as it stood before the key.
        lookupWord = static_cast<QLineEdit*>(watched)->text();
    } else if (event->type() == QEvent::FocusIn) {
        // The mouse-word row has no history, so focus entering it closes no panel.
        if (watched == englishRow)
            englishHistory->hidePanel();
        else if (watched == selectionRow)
            selectionHistory->hidePanel();
    }
    // Events are never consumed here; every key and focus change still reaches the row.
    return QWidget::eventFilter(watched, event);
}

} // namespace dictionary
