/*
 * Decides which voice reads a dictionary row, then speaks the selection row and the mouse-word row
 * through the bound DictionaryVoices. While it speaks, it turns the shared read-aloud switch on,
 * and afterwards it puts the switch back as it was.
 */
#include "dictionary/dict_speech.h"

#include "platform/guarded_steps.h"
#include "platform/program_state.h"

#include <algorithm>

namespace dictionary
{

namespace
{

const QString kToneMarkedVowels = QStringLiteral("ōóǒòāáǎàīíǐìūúǔùēéěèǚ");
const QString kEnglishLetters = QStringLiteral("abcdefghijklmnopqrstuvwxyz");

} // namespace

bool speaksInEnglish(const QString& row)
{
    // An empty row counts as English. Only the first character, lower-cased, is tested, so "Book"
    // and "b2" are English and "书" is not.
    return row.isEmpty() || kEnglishLetters.contains(row.front().toLower());
}

bool holdsToneMark(const QString& text)
{
    // n is the trimmed length, which is never above the full length. The scan starts at index 0 of
    // the untrimmed text.
    const qsizetype n = std::min(text.trimmed().size(), text.size());
    for (qsizetype i = 0; i < n; ++i) {
        if (kToneMarkedVowels.contains(text[i]))
            return true;
    }
    return false;
}

void speakRows(const DictionaryVoices& voices, const QString& selectionRow, const QString& mouseWordRow)
{
    // Remembered so the switch goes back to "no" only when this call changed it; any other value
    // is left as it stands.
    const bool switchWasOff = platform::program::readAloudSwitch == u"no";
    if (switchWasOff)
        platform::program::readAloudSwitch = QStringLiteral("yes");
    platform::runGuardedSteps(
        [&] {
            if (!platform::program::englishReaderLoaded && voices.loadEnglishReader)
                voices.loadEnglishReader();
        },
        [&] {
            if (!voices.speaker)
                return;
            if (speaksInEnglish(selectionRow))
                voices.speaker->speakEnglish(selectionRow);
            else
                voices.speaker->speakChinese(selectionRow);
        },
        [&] {
            // Follows at once, so it cuts off a Chinese reading of the selection row.
            if (voices.speaker && !mouseWordRow.isEmpty())
                voices.speaker->speakEnglish(mouseWordRow);
        });
    if (switchWasOff)
        platform::program::readAloudSwitch = QStringLiteral("no");
}

} // namespace dictionary
