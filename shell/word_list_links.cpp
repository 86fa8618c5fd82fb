#include "shell/word_list_links.h"

#include "shell/program_windows.h"
#include "shell/window_showing.h"

#include <QLineEdit>

namespace shell {

void linkWordListWindow()
{
    wordlists::WordListLinks& links = wordlists::wordListLinks;
    links.englishSpeaker = []() -> platform::ButtonCall* { return &windows::englishReader.get().TocmdRead2; };
    links.showDictionary = [](QPoint topLeft, const QString& word) {
        Form3& dictionary = windows::dictionary.get();
        showTopMost(dictionary, WindowStateChange::Normal);
        dictionary.move(topLeft);
        dictionary.StText1->setText(word);
    };
    links.hideDictionary = [] {
        if (Form3* dictionary = windows::dictionary.loaded())
            dictionary->hide();
    };
}

void linkDrillWindow()
{
    drill::drillLinks.englishSpeaker = []() -> platform::ButtonCall* { return &windows::englishReader.get().TocmdRead2; };
}

} // namespace shell
