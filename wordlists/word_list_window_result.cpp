// The result box of the word-list window as a place to look words up, the colouring box, speaking and the
// dictionary window.

#include "wordlists/word_list_window.h"

#include "ciphers/headword_coder.h"
#include "controls/held_text_view.h"
#include "controls/picture_button.h"
#include "controls/plain_text.h"
#include "controls/twips_place.h"
#include "platform/guarded_steps.h"
#include "platform/program_state.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

using controls::placeTwips;

namespace
{

const QColor kMarkedWord(0, 192, 0);
const QColor kColouringText(128, 128, 255);
const QColor kSyllableStart(255, 128, 0);
constexpr int kLongestSelection = 100;
constexpr int kLongestClickSelection = 36;
const QString kSpeakableStart = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ_' abcdefghijklmnopqrstuvwxyz");

void colourRange(QTextDocument* document, int start, int length, const QColor& colour)
{
    QTextCursor cursor(document);
    cursor.setPosition(start);
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    QTextCharFormat format;
    format.setForeground(colour);
    cursor.mergeCharFormat(format);
}

} // namespace

void WordListWindow::buildResultControls()
{
    Richshowcplor = new QTextEdit(this);
    Richshowcplor->setObjectName(QStringLiteral("Richshowcplor"));
    Richshowcplor->setToolTip(QStringLiteral(" 点击变色（按音节分）"));
    Richshowcplor->setReadOnly(true);
    Richshowcplor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Richshowcplor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont colouringFont(QStringLiteral("Arial Black"));
    colouringFont.setPointSize(18);
    Richshowcplor->setFont(colouringFont);
    placeTwips(Richshowcplor, 750, 2220, 3300, 520);
    // The box keeps no focus; a click toggles the colours and the focus goes on (applyColouringFocusRule).
    Richshowcplor->setFocusPolicy(Qt::NoFocus);
    Richshowcplor->viewport()->installEventFilter(this);

    speakerButton = new controls::PictureButton(this);
    speakerButton->setCaption(QStringLiteral("朗 读"));
    speakerButton->setToolTipTxt(QStringLiteral("朗读当前单词"));
    placeTwips(speakerButton, 4150, 2240, 900, 440);
    connect(speakerButton, &controls::PictureButton::Click, this, &WordListWindow::speakCurrentWord);
    dictionaryButton = new controls::PictureButton(this);
    dictionaryButton->setCaption(QStringLiteral("词 典"));
    dictionaryButton->setToolTipTxt(QStringLiteral("打开或关闭词典窗口"));
    placeTwips(dictionaryButton, 5150, 2240, 900, 440);
    connect(dictionaryButton, &controls::PictureButton::Click, this, &WordListWindow::toggleDictionary);

    Check1 = new QCheckBox(QStringLiteral("自动"), this);
    Check1->setChecked(true);
    placeTwips(Check1, 2450, 1860, 800, 300);
    connect(Check1, &QCheckBox::clicked, this, [this] { Text02B->setFocus(); });
    Check2 = new QCheckBox(QStringLiteral("真人语音"), this);
    Check2->setToolTip(QStringLiteral("影响所有窗体"));
    Check2->setChecked(true);
    placeTwips(Check2, 3300, 1860, 1200, 300);
    connect(Check2, &QCheckBox::clicked, this, [this](bool checked) {
        program::realVoiceSwitch = checked;
        Text02B->setFocus();
    });

    Label001 = controls::plainLabel(this, QStringLiteral("点击橙色标签,可复制音标到音标输入框。"));
    Label001->setStyleSheet(QStringLiteral("color: grey;"));
    QFont hintFont = Label001->font();
    hintFont.setPointSize(12);
    Label001->setFont(hintFont);
    placeTwips(Label001, 1500, 2860, 8000, 360);

    WLabel01 = controls::plainLabel(this, QStringLiteral("操作提示:"));
    placeTwips(WLabel01, 150, 3260, 9300, 300);

    AShape1 = new QWidget(this);
    AShape1->setObjectName(QStringLiteral("AShape1"));
    AShape1->setStyleSheet(QStringLiteral("#AShape1 { border: 1px solid rgb(125, 166, 255); }"));
    AShape1->setAttribute(Qt::WA_StyledBackground);
    placeTwips(AShape1, 135, 3580, 9420, 3900);
    // A listing of a whole dictionary is hundreds of thousands of lines: the box lays out only those it
    // shows.
    Box02 = new controls::HeldTextView(this);
    Box02->setObjectName(QStringLiteral("Box02"));
    Box02->setFrameShape(QFrame::NoFrame);
    QFont resultFont(QStringLiteral("宋体"));
    resultFont.setPointSize(12);
    Box02->setFont(resultFont);
    placeTwips(Box02, 150, 3595, 9390, 3870);
    Box02->viewport()->installEventFilter(this);
    Box02->installEventFilter(this);
    connect(Box02, &controls::HeldTextView::selectionChanged, this, &WordListWindow::resultSelectionChanged);
    connect(Box02, &controls::HeldTextView::textChanged, this, &WordListWindow::resultTextChanged);
}

void WordListWindow::showResult(const QString& text, bool blackText)
{
    m_fillingResult = true;
    Box02->setPlainText(text); // caret at the start
    if (blackText)
        Box02->colourRange(0, Box02->heldText().length(), Qt::black);
    m_fillingResult = false;
}

void WordListWindow::resultTextChanged()
{
    // The length counts a line break as CR LF, as the listings write it.
    const controls::HeldText& text = Box02->heldText();
    m_resultTextLength = text.length() + text.lineCount() - 1;
    Label001->setText(QStringLiteral(" "));
    Label001->setText(wordlists::resultBoxHint(m_resultRows, m_resultTextLength));
}

void WordListWindow::setStatus(const QString& text)
{
    // A (nearly) empty result box leaves nothing to report.
    WLabel01->setText(Box02->heldText().length() < 2 ? QStringLiteral(" ") : text);
}

void WordListWindow::resultSelectionChanged()
{
    if (m_fillingResult || !wordlists::isLargeResult(m_resultRows, m_resultTextLength))
        return;
    // A large result is looked up by selection: a click would read the whole box.
    const QString selected = Box02->selectedText();
    if (selected.size() >= 1 && selected.size() <= 99 &&
        !(QGuiApplication::mouseButtons() & Qt::LeftButton)) {
        Text02B->setText(selected);
        lookUpCurrentWord();
    }
    Box02->setFocus();
}

void WordListWindow::limitResultSelection()
{
    if (Box02->selectionEnd() - Box02->selectionStart() <= kLongestSelection)
        return;
    const qsizetype start = Box02->selectionStart();
    Box02->setSelection(start, start + kLongestSelection);
}

void WordListWindow::resultBoxClicked()
{
    limitResultSelection();
    if (wordlists::isLargeResult(m_resultRows, m_resultTextLength)) {
        resultSelectionChanged();
        return;
    }
    if (Box02->selectionEnd() - Box02->selectionStart() > kLongestClickSelection)
        Box02->setCaret(Box02->selectionStart());
    const qsizetype start = Box02->selectionStart();
    if (start == 0)
        return;
    const wordlists::TextRange word = wordlists::wordLeftOfCaret(Box02->toPlainText(), start);
    platform::runGuardedSteps(
        [&] {
            if (word.length == 0)
                return;
            Box02->setSelection(word.start, word.start + word.length);
            Box02->colourRange(word.start, word.length, kMarkedWord);
        },
        [&] { Text02B->setText(Box02->selectedText()); },
        [&] {
            Box02->clearSelection();
            Text02B->setFocus();
            Text02B->end(false);
        },
        [&] { lookUpCurrentWord(); }, [&] { Box02->setFocus(); });
}

void WordListWindow::lookUpCurrentWord()
{
    if (Text02B->text().isEmpty())
        return;
    platform::runGuardedSteps(
        [&] {
            const QString code = headword_coder::encodeHeadword(Text02B->text().trimmed());
            m_dict.find(code, m_entry);
            QString explanation = m_entry.explanation;
            Label001->setText(explanation.replace(QStringLiteral("\r\n"), QStringLiteral("  ")));
        },
        [&] {
            // The combined dictionary already holds the font form.
            m_formLoaded = false;
            setPhoneticCaption(m_entry.phonetic);
            m_formLoaded = true;
        },
        [&] { placeHintBesidePhonetic(); },
        [&] {
            if (Check1->isChecked())
                speakCurrentWord();
        });
}

void WordListWindow::placeHintBesidePhonetic()
{
    Label001->move(Label002->geometry().right() + 1 + platform::twipsToPixels(300), Label001->y());
}

void WordListWindow::wordBoxChanged()
{
    platform::runGuardedSteps([&] { Richshowcplor->setPlainText(wordlists::colouringText(Text02B->text())); },
                              [&] {
                                  WordColor();
                                  Richshowcplor->moveCursor(QTextCursor::Start);
                              },
                              [&] {
                                  if (Text02->currentText() != Text02B->text())
                                      Text02->setEditText(Text02B->text());
                              });
}

void WordListWindow::WordColor()
{
    const int length = int(Richshowcplor->document()->characterCount()) - 1;
    colourRange(Richshowcplor->document(), 0, length, kColouringText);
    if (!m_syllableColouring) {
        Richshowcplor->moveCursor(QTextCursor::End);
        applyColouringFocusRule();
        return;
    }
    for (const qsizetype start : wordlists::syllableStarts(Richshowcplor->toPlainText()))
        colourRange(Richshowcplor->document(), int(start), 1, kSyllableStart);
    Richshowcplor->moveCursor(QTextCursor::End);
    Text02B->setFocus();
}

void WordListWindow::toggleSyllableColouring()
{
    m_syllableColouring = !m_syllableColouring;
    WordColor();
    applyColouringFocusRule();
}

void WordListWindow::applyColouringFocusRule()
{
    // The colouring box keeps no focus: it passes it on to the listing panel when that is open, else to the
    // word box.
    if (BPicture10->isVisible() && BPicture10->height() > platform::twipsToPixels(400))
        Picbackg32->setFocus();
    else
        Text02B->setFocus();
}

void WordListWindow::speakCurrentWord()
{
    platform::ButtonCall* speaker = nullptr;
    if (wordlists::wordListLinks.englishSpeaker)
        speaker = wordlists::wordListLinks.englishSpeaker();
    if (!program::englishReaderLoaded || !speaker)
        return;
    const QString text = Text02B->text();
    if (text.trimmed().isEmpty() || !kSpeakableStart.contains(text.front()))
        return;
    const QString word = Text02B->hasSelectedText() ? Text02B->selectedText().trimmed() : text.trimmed();
    if (Text02B->hasSelectedText())
        Text02B->setFocus();
    speaker->call(word);
}

void WordListWindow::toggleDictionary()
{
    if (program::dictOpenedFromWordList) {
        program::dictOpenedFromWordList = false;
        if (wordlists::wordListLinks.hideDictionary)
            wordlists::wordListLinks.hideDictionary();
        return;
    }
    program::dictOpenedFromWordList = true;
    if (wordlists::wordListLinks.showDictionary)
        wordlists::wordListLinks.showDictionary(QPoint(x(), y() + platform::twipsToPixels(60)),
                                                Text02B->text());
}
