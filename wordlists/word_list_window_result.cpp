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

namespace wordlists
{

using controls::placeTwips;

namespace
{

const QColor kMarkedWord(0, 192, 0);
const QColor kColouringText(128, 128, 255);
const QColor kSyllableStart(255, 128, 0);
// A click's selection is first cut to 100 characters; for a small result, a selection still longer
// than 36 is then treated as a plain caret.
constexpr int kLongestSelection = 100;
constexpr int kLongestClickSelection = 36;
// Only text whose first character is an ASCII letter, an underscore, an apostrophe or a space is
// passed to the speaker.
const QString kSpeakableStart = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ_' abcdefghijklmnopqrstuvwxyz");

void colourRange(QTextDocument* document, int start, int length, const QColor& colour)
{
    // Merges only the foreground colour into [start, start + length), so the rest of the character
    // formatting stays.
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
    colouringBox = new QTextEdit(this);
    colouringBox->setObjectName(QStringLiteral("colouringBox"));
    colouringBox->setToolTip(QStringLiteral(" 点击变色（按音节分）"));
    colouringBox->setReadOnly(true);
    colouringBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    colouringBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont colouringFont(QStringLiteral("Arial Black"));
    colouringFont.setPointSize(18);
    colouringBox->setFont(colouringFont);
    placeTwips(colouringBox, 750, 2220, 3300, 520);
    // The box keeps no focus; a click toggles the colours and the focus goes on (applyColouringFocusRule).
    colouringBox->setFocusPolicy(Qt::NoFocus);
    colouringBox->viewport()->installEventFilter(this);

    speakerButton = new controls::PictureButton(this);
    speakerButton->setCaption(QStringLiteral("朗 读"));
    speakerButton->setToolTipText(QStringLiteral("朗读当前单词"));
    placeTwips(speakerButton, 4150, 2240, 900, 440);
    connect(speakerButton, &controls::PictureButton::clicked, this, &WordListWindow::speakCurrentWord);
    dictionaryButton = new controls::PictureButton(this);
    dictionaryButton->setCaption(QStringLiteral("词 典"));
    dictionaryButton->setToolTipText(QStringLiteral("打开或关闭词典窗口"));
    placeTwips(dictionaryButton, 5150, 2240, 900, 440);
    connect(dictionaryButton, &controls::PictureButton::clicked, this, &WordListWindow::toggleDictionary);

    // While checked, each lookUpCurrentWord ends by speaking the word; clicking either of these
    // boxes hands focus back to the word box.
    autoSpeakBox = new QCheckBox(QStringLiteral("自动"), this);
    autoSpeakBox->setChecked(true);
    placeTwips(autoSpeakBox, 2450, 1860, 800, 300);
    connect(autoSpeakBox, &QCheckBox::clicked, this, [this] { wordBox->setFocus(); });
    realVoiceBox = new QCheckBox(QStringLiteral("真人语音"), this);
    realVoiceBox->setToolTip(QStringLiteral("影响所有窗体"));
    realVoiceBox->setChecked(true);
    placeTwips(realVoiceBox, 3300, 1860, 1200, 300);
    connect(realVoiceBox, &QCheckBox::clicked, this, [this](bool checked) {
        // Written to a program-wide switch, so the choice reaches other windows too.
        platform::program::realVoiceSwitch = checked;
        wordBox->setFocus();
    });

    // Besides this starting hint, the label later carries a looked-up explanation and the hint
    // that resultTextChanged builds.
    phoneticHintLabel = controls::plainLabel(this, QStringLiteral("点击橙色标签,可复制音标到音标输入框。"));
    phoneticHintLabel->setStyleSheet(QStringLiteral("color: grey;"));
    QFont hintFont = phoneticHintLabel->font();
    hintFont.setPointSize(12);
    phoneticHintLabel->setFont(hintFont);
    placeTwips(phoneticHintLabel, 1500, 2860, 8000, 360);

    hintLabel = controls::plainLabel(this, QStringLiteral("操作提示:"));
    placeTwips(hintLabel, 150, 3260, 9300, 300);

    resultFrame = new QWidget(this);
    resultFrame->setObjectName(QStringLiteral("AShape1"));
    resultFrame->setStyleSheet(QStringLiteral("#AShape1 { border: 1px solid rgb(125, 166, 255); }"));
    resultFrame->setAttribute(Qt::WA_StyledBackground);
    // The frame sits 15 twips outside resultBox on every side (left 135 against 150, width 9420
    // against 9390), so its border is drawn around the unframed box. WA_StyledBackground makes a
    // plain QWidget paint that style-sheet border.
    placeTwips(resultFrame, 135, 3580, 9420, 3900);
    // A listing of a whole dictionary is hundreds of thousands of lines: the box lays out only those it
    // shows.
    resultBox = new controls::HeldTextView(this);
    resultBox->setObjectName(QStringLiteral("resultBox"));
    resultBox->setFrameShape(QFrame::NoFrame);
    QFont resultFont(QStringLiteral("宋体"));
    resultFont.setPointSize(12);
    resultBox->setFont(resultFont);
    placeTwips(resultBox, 150, 3595, 9390, 3870);
    // Filters are installed on both the viewport and the box itself, so the window sees the mouse
    // events as well as the box's own events.
    resultBox->viewport()->installEventFilter(this);
    resultBox->installEventFilter(this);
    connect(resultBox, &controls::HeldTextView::selectionChanged, this,
            &WordListWindow::resultSelectionChanged);
    connect(resultBox, &controls::HeldTextView::textChanged, this, &WordListWindow::resultTextChanged);
}

void WordListWindow::showResult(const QString& text, bool blackText)
{
    // Set for the duration of the fill, so resultSelectionChanged ignores the selection changes
    // that setPlainText causes.
    m_fillingResult = true;
    resultBox->setPlainText(text); // caret at the start
    if (blackText)
        resultBox->colourRange(0, resultBox->heldText().length(), Qt::black);
    m_fillingResult = false;
}

void WordListWindow::resultTextChanged()
{
    // The length counts a line break as CR LF, as the listings write it.
    const platform::HeldText& text = resultBox->heldText();
    // Adds one character for each of the lineCount - 1 breaks between lines; for example, a length
    // of 10 over 3 lines is recorded as 12.
    m_resultTextLength = text.length() + text.lineCount() - 1;
    phoneticHintLabel->setText(QStringLiteral(" "));
    // The hint depends on both m_resultRows and the new length, so the searches set m_resultRows
    // before they call showResult.
    phoneticHintLabel->setText(resultBoxHint(m_resultRows, m_resultTextLength));
}

void WordListWindow::setStatus(const QString& text)
{
    // A (nearly) empty result box leaves nothing to report.
    hintLabel->setText(resultBox->heldText().length() < 2 ? QStringLiteral(" ") : text);
}

void WordListWindow::resultSelectionChanged()
{
    // Small results are looked up by resultBoxClicked instead.
    if (m_fillingResult || !isLargeResult(m_resultRows, m_resultTextLength))
        return;
    // A large result is looked up by selection: a click would read the whole box.
    const QString selected = resultBox->selectedText();
    // A selection of 1 to 99 characters is looked up only once the left button is up. During a
    // drag nothing happens, and resultBoxClicked calls this again after the click.
    if (selected.size() >= 1 && selected.size() <= 99 &&
        !(QGuiApplication::mouseButtons() & Qt::LeftButton)) {
        wordBox->setText(selected);
        lookUpCurrentWord();
    }
    // Focus returns to the result box in every case that gets this far, even when no lookup ran.
    resultBox->setFocus();
}

void WordListWindow::limitResultSelection()
{
    if (resultBox->selectionEnd() - resultBox->selectionStart() <= kLongestSelection)
        return;
    const qsizetype start = resultBox->selectionStart();
    // Keeps the start and drops everything past 100 characters; for example, 0..250 becomes
    // 0..100.
    resultBox->setSelection(start, start + kLongestSelection);
}

void WordListWindow::resultBoxClicked()
{
    limitResultSelection();
    if (isLargeResult(m_resultRows, m_resultTextLength)) {
        resultSelectionChanged();
        return;
    }
    // A long selection collapses to a caret at its start, so the word left of that point is taken
    // instead.
    if (resultBox->selectionEnd() - resultBox->selectionStart() > kLongestClickSelection)
        resultBox->setCaret(resultBox->selectionStart());
    const qsizetype start = resultBox->selectionStart();
    // A caret at the very start has no word to its left.
    if (start == 0)
        return;
    // The steps then select the word and mark it green, copy it to the word box, clear the
    // selection with the word box's caret at its end, look the word up and give focus back to the
    // result box.
    const TextRange word = wordLeftOfCaret(resultBox->toPlainText(), start);
    platform::runGuardedSteps(
        [&] {
            // When no word is found the selection stays as it was, and the next step copies
            // whatever it holds.
            if (word.length == 0)
                return;
            resultBox->setSelection(word.start, word.start + word.length);
            resultBox->colourRange(word.start, word.length, kMarkedWord);
        },
        [&] { wordBox->setText(resultBox->selectedText()); },
        [&] {
            resultBox->clearSelection();
            wordBox->setFocus();
            wordBox->end(false);
        },
        [&] { lookUpCurrentWord(); }, [&] { resultBox->setFocus(); });
}

void WordListWindow::lookUpCurrentWord()
{
    if (wordBox->text().isEmpty())
        return;
    platform::runGuardedSteps(
        [&] {
            // The trimmed word gets its stored hyphens and is encoded into the key that
            // m_dict.find searches for; the found entry lands in m_entry.
            const QString code =
                ciphers::encodeHeadword(ciphers::withStoredHyphens(wordBox->text().trimmed()));
            m_dict.find(code, m_entry);
            QString explanation = m_entry.explanation;
            // The explanation's CR LF pairs become two spaces, so it fits the one-line label.
            phoneticHintLabel->setText(explanation.replace(QStringLiteral("\r\n"), QStringLiteral("  ")));
        },
        [&] {
            // The combined dictionary already holds the font form.
            m_formLoaded = false;
            setPhoneticCaption(m_entry.phonetic);
            // Set back so that later captions go through phoneticToFont again.
            m_formLoaded = true;
        },
        [&] { placeHintBesidePhonetic(); },
        [&] {
            if (autoSpeakBox->isChecked())
                speakCurrentWord();
        });
}

void WordListWindow::placeHintBesidePhonetic()
{
    // geometry().right() is the label's last pixel column, so the hint starts 300 twips past the
    // label's right edge; its vertical position stays as it is.
    phoneticHintLabel->move(phoneticLabel->geometry().right() + 1 + platform::twipsToPixels(300),
                            phoneticHintLabel->y());
}

void WordListWindow::wordBoxChanged()
{
    // The colouring box mirrors the word box's text, is recoloured and gets its caret at the
    // start. The history box's edit text follows the word only when the two differ.
    platform::runGuardedSteps([&] { colouringBox->setPlainText(colouringText(wordBox->text())); },
                              [&] {
                                  colourWord();
                                  colouringBox->moveCursor(QTextCursor::Start);
                              },
                              [&] {
                                  if (wordHistoryBox->currentText() != wordBox->text())
                                      wordHistoryBox->setEditText(wordBox->text());
                              });
}

void WordListWindow::colourWord()
{
    // characterCount also counts the document's final paragraph separator, hence one less.
    const int length = int(colouringBox->document()->characterCount()) - 1;
    colourRange(colouringBox->document(), 0, length, kColouringText);
    // Plain colouring passes focus on through applyColouringFocusRule. Syllable colouring marks
    // each syllable's first letter orange and always gives focus to the word box.
    if (!m_syllableColouring) {
        colouringBox->moveCursor(QTextCursor::End);
        applyColouringFocusRule();
        return;
    }
    for (const qsizetype start : syllableStarts(colouringBox->toPlainText()))
        colourRange(colouringBox->document(), int(start), 1, kSyllableStart);
    colouringBox->moveCursor(QTextCursor::End);
    wordBox->setFocus();
}

void WordListWindow::toggleSyllableColouring()
{
    m_syllableColouring = !m_syllableColouring;
    colourWord();
    // Runs after colourWord on both paths, so even with syllable colouring the focus can end at
    // the listing panel.
    applyColouringFocusRule();
}

void WordListWindow::applyColouringFocusRule()
{
    // The colouring box keeps no focus: it passes it on to the listing panel when that is open, else to the
    // word box.
    if (listingPanel->isVisible() && listingPanel->height() > platform::twipsToPixels(400))
        listingFocusHolder->setFocus();
    else
        wordBox->setFocus();
}

void WordListWindow::speakCurrentWord()
{
    platform::ButtonCall* speaker = nullptr;
    // The speaker comes through a link that may be unset. Without a speaker, or without the
    // English reader loaded, nothing is spoken.
    if (wordListLinks.englishSpeaker)
        speaker = wordListLinks.englishSpeaker();
    if (!platform::program::englishReaderLoaded || !speaker)
        return;
    const QString text = wordBox->text();
    // The whole text must be non-blank and must start with a character in kSpeakableStart, even
    // when only a selection is spoken.
    if (text.trimmed().isEmpty() || !kSpeakableStart.contains(text.front()))
        return;
    // A selection takes precedence over the whole text, and only in that case does focus move to
    // the word box.
    const QString word = wordBox->hasSelectedText() ? wordBox->selectedText().trimmed() : text.trimmed();
    if (wordBox->hasSelectedText())
        wordBox->setFocus();
    speaker->call(word);
}

void WordListWindow::toggleDictionary()
{
    // The program-wide flag records whether the dictionary was opened from here, so each click
    // switches between hiding and showing it.
    if (platform::program::dictOpenedFromWordList) {
        platform::program::dictOpenedFromWordList = false;
        if (wordListLinks.hideDictionary)
            wordListLinks.hideDictionary();
        return;
    }
    platform::program::dictOpenedFromWordList = true;
    if (wordListLinks.showDictionary)
        wordListLinks.showDictionary(QPoint(x(), y() + platform::twipsToPixels(60)), wordBox->text());
}

} // namespace wordlists
