/*
 * Fills the word-list and drill link tables with lambdas that look the windows up when called, not
 * when linked.
 */
#include "shell/word_list_links.h"

#include "shell/program_windows.h"
#include "shell/window_showing.h"

#include <QLineEdit>

namespace shell
{

void linkWordListWindow()
{
    wordlists::WordListLinks& links = wordlists::wordListLinks;
    links.englishSpeaker = []() -> platform::ButtonCall* {
        // get() loads the English reader when needed, so the button handed out belongs to the
        // window loaded at that moment.
        return &windows::englishReader.get().speakWordButton;
    };
    links.showDictionary = [](QPoint topLeft, const QString& word) {
        dictionary::DictionaryWindow& dictionary = windows::dictionary.get();
        showTopMost(dictionary, WindowStateChange::Normal);
        dictionary.move(topLeft);
        dictionary.englishRow->setText(word);
    };
    links.hideDictionary = [] {
        // Hiding never creates the dictionary; a window that is not loaded is left alone.
        if (dictionary::DictionaryWindow* dictionary = windows::dictionary.loaded())
            dictionary->hide();
    };
}

void linkDrillWindow()
{
    drill::drillLinks.englishSpeaker = []() -> platform::ButtonCall* {
        return &windows::englishReader.get().speakWordButton;
    };
}

} // namespace shell
