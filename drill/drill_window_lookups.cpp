// The drill window's speech and lookups: the card spoken when it changes or on the speak button, a word
// clicked in the lower box coloured, spoken and looked up, and a selection of the card looked up, all in the
// combined dictionary held in memory.

#include "drill/drill_window.h"

#include "ciphers/headword_coder.h"
#include "drill/drill_look.h"
#include "platform/guarded_steps.h"
#include "platform/program_state.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

namespace drill
{

namespace
{

constexpr int kLongestSelection = 200;
constexpr int kLongestClickSelection = 126;

platform::ButtonCall* englishSpeaker()
{
    return drillLinks.englishSpeaker ? drillLinks.englishSpeaker() : nullptr;
}

} // namespace

void DrillWindow::speakText(const QString& text)
{
    platform::ButtonCall* speaker = englishSpeaker();
    if (!speaker || !platform::program::englishReaderLoaded || m_loadingCourse || text.isEmpty())
        return;
    speaker->call(text);
}

void DrillWindow::speakCard()
{
    if (!platform::program::englishReaderLoaded || m_loadingCourse || muteBox->isChecked())
        return;
    speakText(cardText());
}

void DrillWindow::speakButton()
{
    // The speak button speaks even while the automatic speaking is muted.
    speakText(cardText());
}

void DrillWindow::speakClickedWord(const QString& word)
{
    if (muteBox->isChecked())
        return;
    speakText(word.trimmed());
}

void DrillWindow::lookupInDictionary(const QString& word)
{
    wordlists::EntryParts entry;
    bool found = false;
    platform::runGuardedSteps(
        [&] {
            platform::program::searchStopFlag = false;
            found = m_dict.find(ciphers::encodeHeadword(word.trimmed()), entry);
        },
        [&] { explanationBox->setPlainText(found ? onScreen(entry.explanation) : QString()); },
        // Dictionary phonetics are already in the font's form.
        [&] { phoneticLabel->setText(entry.phonetic); });
}

void DrillWindow::restoreExampleText()
{
    if (!knownWordsOption->isChecked() && !unfamiliarWordsOption->isChecked() && !curveOption->isChecked())
        showInLowerBox(m_exampleText);
}

void DrillWindow::lookupClickedWord()
{
    QTextCursor cursor = lowerBox->textCursor();
    if (cursor.selectionEnd() - cursor.selectionStart() > kLongestSelection) {
        const int start = cursor.selectionStart();
        cursor.setPosition(start);
        cursor.setPosition(start + kLongestSelection, QTextCursor::KeepAnchor);
    }
    if (knownWordsOption->isChecked() || unfamiliarWordsOption->isChecked() || curveOption->isChecked())
        return;
    if (cursor.selectionEnd() - cursor.selectionStart() > kLongestClickSelection)
        cursor.setPosition(cursor.selectionStart());
    const int caret = cursor.selectionStart();
    if (caret < 1)
        return;
    // The word that holds the character left of the caret; a selection that starts after a blank stays whole.
    const wordlists::TextRange word = wordlists::wordLeftOfCaret(lowerBox->toPlainText(), caret);
    if (word.length > 0) {
        cursor.setPosition(int(word.start));
        cursor.setPosition(int(word.start + word.length), QTextCursor::KeepAnchor);
        QTextCharFormat green;
        green.setForeground(look::kClickedWordColour);
        cursor.mergeCharFormat(green);
    }
    lowerBox->setTextCursor(cursor);
    explanationBox->setFocus();
    const QString selection = cursor.selectedText().trimmed();
    if (selection.isEmpty())
        return;
    speakClickedWord(selection);
    lookupInDictionary(selection);
}

} // namespace drill
