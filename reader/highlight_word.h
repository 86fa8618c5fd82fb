#pragma once
// The word highlighter of the full-text search: marks every match of a word in one page line in red.

#include <QString>
#include <QStringView>

namespace reader
{

/// `text` with a blank added before and after it and every match of `word` wrapped in
/// "<font Color=red>" and "</font>"; adds one to `count` per match. Matches never overlap and never
/// begin inside "&nbsp;" or "<p>"; with `wholeWord`, the characters on both sides of a match must not
/// be ASCII letters (the added blanks make the line's ends boundaries). An empty word matches nothing.
QString highlightWord(const QString& text, QStringView word, bool ignoreCase, bool wholeWord, int& count);

/// The units from `from` to `to` of `text`, a stretch of the text highlightWord() scans for a line (the
/// line with its added blanks), with the marks highlightWord() puts there; a match that begins before
/// `from` or ends after `to` is marked in its part between them. The marks are those of the whole line
/// when no match lies across the stretch's start and the stretch goes on after `to` for the word's length
/// and six units more, or to its end.
QString highlightStretch(QStringView text, qsizetype from, qsizetype to, QStringView word, bool ignoreCase,
                         bool wholeWord);

/// The number of marks highlightWord would put into `text`, without building the marked text.
int countWordMatches(const QString& text, QStringView word, bool ignoreCase, bool wholeWord);

/// The marks countWordMatches() finds in every page line of `lines`, a document's lines held with a
/// blank for each "&nbsp;" and a line feed for each line break, for a `word` that holds no blank, "&",
/// "<" or line feed (no such word reaches into an entity, a tag or the next line).
qsizetype countHeldMatches(QStringView lines, QStringView word, bool ignoreCase, bool wholeWord);

} // namespace reader
