#pragma once
// The dictionary window's page: its head and BODY tag, the sentence and character pages written into the
// window's web view, what a report of the page (title, status, selection) asks the window to do, and the
// lock that keeps the view from navigating away.

#include <QString>
#include <QUrl>

#include <optional>

namespace dictionary
{

/// dictPageHead: 52 lines, each ending in CR LF; the pointer, button and scroll reporters of the page. Its
/// line 7 is the page's script policy: only the head's scripts, findScript (the character page's find
/// script, written after the head), the BODY tag's handlers and the find link run.
QString dictPageHead(const QString& findScript = QString());

/// dictPageBody: the BODY tag, with the program folder's cursor "myabc.cur" and background "bg2.jpg" as
/// the page scheme serves them.
QString dictPageBody();

/// findWordScript: the script of the character page whose findIt() selects the next occurrence of "."
/// followed by selection in the page. The selection enters the script only as an escaped string.
QString findWordScript(const QString& selection);

/// writeSentencePage's page: head, BODY tag, the sentences (HTML, made inert), closing tags.
QString sentencePage(const QString& sentencesHtml);

/// writeCharacterPage's page: head, find script, BODY tag, then the find link (for a selection longer than
/// one character once trimmed), a line break and the entry (HTML, made inert) in one block.
QString characterPage(const QString& selection, const QString& entry);

/// What one report of the page asks of the window, with its rows as they stand.
struct DictPageReport {
    /// A new selection: clear the mouse-word row, write it into the selection row and the looked-up word,
    /// then look it up (pinyin when Chinese, else the English entry).
    std::optional<QString> selection;
    /// A new word under the pointer: write it into the mouse-word row and the looked-up word, then look up
    /// its English entry.
    std::optional<QString> mouseWord;
    /// A button release with nothing selected: clear the result caption (when the selection row held
    /// text), then the selection row.
    bool clearResultCaption = false;
    bool clearSelectionRow = false;
};

/// dictPageReport: the window's answer to a report. selectionRow and mouseWordRow are the rows' texts.
DictPageReport dictPageReport(const QString& title, const QString& status, const QString& selection,
                              const QString& selectionRow, const QString& mouseWordRow);

/// The navigation guard's test: a navigation to url sets the lock when its address holds "." or "\".
bool navigationSetsLock(const QUrl& url);

} // namespace dictionary
