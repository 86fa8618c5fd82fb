#pragma once
// example_sentences: the example sentences of an English word in "SenTence.txt". Each line holds all the
// sentences of one word as HTML; the word's sentence key stands in it with two blanks before it and
// "<br>" right after it, and the line's first three characters, trimmed of blanks, are the key's
// first character.

#include <QString>

namespace dictionary::example_sentences
{

/// True while findExampleSentences runs; a call made meanwhile returns "" at once.
inline bool sentenceScanBusy = false;

/// The entry line of the sentence key code (coded with encodeSentenceKey) in the sentence file at
/// path: the first line that carries it. With keepHtml false, "<br>" becomes CR LF, "&nbsp;" a
/// blank, and the FONT, DIV and B tags are dropped; in both forms "color=red" becomes "color=blue".
/// The key stays coded in the result. Returns "" for an empty code, a missing file, no entry,
/// while another call runs, and when platform::program::searchStopFlag is set.
QString findExampleSentences(const QString& path, const QString& code, bool keepHtml);

/// Reads and indexes the sentence file at path now, so the first lookup finds it ready. Safe on any thread.
void prepareIndex(const QString& path);

/// The sentences of an HTML entry with every occurrence of the sentence key code in its text
/// replaced by word, escaped for HTML; tags and character references are left as they stand.
QString showWordInSentences(const QString& html, const QString& code, const QString& word);

} // namespace dictionary::example_sentences
