#include "shell/word_list_links.h"

#include "shell/program_windows.h"
#include "shell/window_showing.h"

namespace shell {

void linkWordListWindow()
{
    wordlists::WordListLinks& links = wordlists::wordListLinks;
    links.englishSpeaker = []() -> platform::ButtonCall* { return &windows::englishReader.get().TocmdRead2; };
    links.showDictionary = [](QPoint topLeft, const QString& word) {
        Form3& dictionary = windows::dictionary.get();
        showTopMost(dictionary, WindowStateChange::Normal);
        dictionary.move(topLeft);
        // The word goes into the dictionary window's English query box once that window has one.
        Q_UNUSED(word);
    };
    links.hideDictionary = [] {
        if (Form3* dictionary = windows::dictionary.loaded())
            dictionary->hide();
    };
}

} // namespace shell
