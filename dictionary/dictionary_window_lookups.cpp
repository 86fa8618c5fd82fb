// DictionaryWindow's lookups, its page writers and its answer to the page's reports.

#include "dictionary/dictionary_window.h"

#include "ciphers/headword_coder.h"
#include "controls/picture_button.h"
#include "dictionary/bar_lookups.h"
#include "dictionary/char_kinds.h"
#include "dictionary/character_dictionary.h"
#include "dictionary/dict_history_row.h"
#include "dictionary/dict_page.h"
#include "dictionary/dict_view.h"
#include "dictionary/example_sentences.h"
#include "dictionary/word_entry_lookup.h"
#include "platform/background_call.h"
#include "platform/guarded_steps.h"
#include "platform/program_state.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <utility>

namespace dictionary
{

namespace
{

// The two values sentenceSearchMark takes: while it holds kRunning, a second sentence search
// returns at once without touching the page.
const QString kRunning = QStringLiteral("star");
const QString kEnded = QStringLiteral("end");

} // namespace

// Lets one dictionary lookup run at a time. Every call sets the word_entry_lookup cancel flag
// first, busy or not. A call made while another runs only records its lookup, and the outer call
// runs it after its own finishes.
void DictionaryWindow::runSharedLookup(void (DictionaryWindow::*lookup)())
{
    word_entry_lookup::lookupCancelFlag = true;
    if (dictLookupBusy) {
        // Only one request waits: a second request made during the same lookup replaces the first,
        // so only the latest one runs.
        m_waitingLookup = lookup;
        return;
    }
    dictLookupBusy = true;
    // dictLookupBusy is set before the call, so a lookup started from inside it is queued, not
    // nested.
    platform::runGuarded([&] { (this->*lookup)(); });
    // A request made meanwhile runs now, with the word as it stands now: the newest word gets its result.
    while (m_waitingLookup) {
        void (DictionaryWindow::*waiting)() = std::exchange(m_waitingLookup, nullptr);
        platform::runGuarded([&] { (this->*waiting)(); });
    }
    // The flag drops only once no request is left waiting.
    dictLookupBusy = false;
}

// A pinyin result has no phonetic line, so the label is emptied and shrunk before the result is
// placed.
void DictionaryWindow::lookupPinyinInDict()
{
    phoneticLabel->clear();
    phoneticLabel->adjustSize();
    setResult(pinyinForBar(lookupWord, m_programFolder));
    placeResult(ResultPlace::AtPage);
}

void DictionaryWindow::lookupEnglishInDict()
{
    const EnglishBarResult found = englishEntry(lookupWord, ignoreCaseBox->isChecked(), m_programFolder);
    // The shared result holds the senses the way this window shows them.
    word_entry_lookup::foundExplanation = found.explanation;
    phoneticLabel->setText(found.phonetic);
    phoneticLabel->adjustSize();
    setResult(found.explanation);
    placeResult(ResultPlace::AfterPhonetic);
}

// navigationLocked is released and the button unlit even when the row is blank. A Chinese row goes
// to the character page, which reads selectionRow itself, so lookupWord is set only for English.
void DictionaryWindow::lookupSelectionInDict()
{
    navigationLocked = false;
    chineseDictionaryButton->setLitState(-1);
    const QString row = selectionRow->text();
    if (row.trimmed().isEmpty())
        return;
    if (startsAsChinese(row)) {
        runSharedLookup(&DictionaryWindow::writeCharacterPage);
    } else {
        lookupWord = row;
        runSharedLookup(&DictionaryWindow::lookupEnglishInDict);
    }
    // The history gets the row untrimmed, whether its lookup ran now or is still waiting.
    selectionHistory->pushQuery(row);
}

void DictionaryWindow::searchSentencesInDict()
{
    sentencesButton->setLitState(-1);
    navigationLocked = false;
    // Cleared first: findExampleSentences returns "" while the flag is set, so a stop left from an
    // earlier search would end this one.
    platform::program::searchStopFlag = false;
    if (sentenceSearchMark == kRunning)
        return;
    sentenceSearchMark = kRunning;
    const QString word = englishRow->text();
    // done turns true only after the page is written, so a search whose steps did not all run is
    // not added to the history.
    bool done = false;
    platform::runGuarded([&] {
        const QString code = ciphers::encodeSentenceKey(word);
        const QString html = example_sentences::findExampleSentences(
            m_programFolder + QStringLiteral("/SenTence.txt"), code, true);
        sentenceResult = example_sentences::showWordInSentences(html, code, word);
        writeSentencePage();
        done = true;
    });
    // The mark is reset whether or not the search finished, so the next search can start.
    sentenceSearchMark = kEnded;
    if (done)
        englishHistory->pushQuery(word);
}

void DictionaryWindow::writeSentencePage()
{
    pageView->writePage(sentencePage(sentenceResult));
}

void DictionaryWindow::writeCharacterPage()
{
    // A character file may be large or on a slow disk: the window goes on answering while it is read.
    const QString selection = selectionRow->text();
    // Each call takes a new number. A read that ends after a newer call was made is dropped, so
    // only the newest selection's page is written. The call returns before the file is read, so
    // runSharedLookup's busy flag falls meanwhile.
    const int asked = ++m_characterPagesAsked;
    platform::runInBackground(
        this, [selection, folder = m_programFolder] { return lookupCharacter(selection, folder); },
        [this, selection, asked](const std::optional<QString>& entry) {
            if (asked != m_characterPagesAsked)
                return;
            if (entry)
                characterEntry = *entry;
            pageView->writePage(characterPage(selection, characterEntry));
        });
}

void DictionaryWindow::dictPageReport(const QString& title, const QString& status, const QString& selection)
{
    // The report logic decides from the page's title, status and selection and the two rows'
    // current text. The steps below act on its answer in order: selection, then mouse word, then
    // clearing.
    const DictPageReport report =
        dictionary::dictPageReport(title, status, selection, selectionRow->text(), mouseWordRow->text());
    platform::runGuardedSteps(
        [&] {
            if (!report.selection)
                return;
            mouseWordRow->clear();
            lookupWord = *report.selection;
            selectionRow->setText(*report.selection);
            // A Chinese selection gets its pinyin here, not the character page.
            runSharedLookup(startsAsChinese(*report.selection) ? &DictionaryWindow::lookupPinyinInDict
                                                               : &DictionaryWindow::lookupEnglishInDict);
        },
        [&] {
            if (!report.mouseWord)
                return;
            mouseWordRow->setText(*report.mouseWord);
            lookupWord = *report.mouseWord;
            // A mouse word is always looked up as English.
            runSharedLookup(&DictionaryWindow::lookupEnglishInDict);
        },
        [&] {
            if (report.clearResultCaption)
                setResult(QString());
            if (report.clearSelectionRow)
                selectionRow->clear();
        });
}

} // namespace dictionary
