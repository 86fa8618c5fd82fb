#pragma once
// pinyin_lookup: the pronunciation of Chinese text from the pinyin word file "高级词语拼音2.txt". Each
// line starts with the plain key "/", one character, "."; decoded with decodePinyinLine it is a row
// of runs "/" word "." pinyin "." for the character and the words that begin with it.

#include <QString>

namespace dictionary::pinyin_lookup
{

/// The pinyin to show for word, looked up in the pinyin file at path (the first line whose key is
/// the word's first character):
/// - one character: its whole line, with every "/" shown as a blank;
/// - a word in its line: the word's run without its leading "/" (word "." pinyin ".");
/// - a word absent from its line: the whole line with every "/" shown as a blank.
/// "" for an empty word, a missing file, a character without a line, or a run at the very end of
/// the line without a pinyin after it. Clears word_entry_lookup::lookupCancelFlag.
QString findPinyin(const QString& word, const QString& path);

/// Reads and indexes the pinyin file at path now, so the first lookup finds it ready. Safe on any thread.
void prepareIndex(const QString& path);

} // namespace dictionary::pinyin_lookup
