#pragma once
// The two lookups of the quick-lookup bar over the program folder's data files, without the painting.

#include <QString>

namespace dictionary
{

struct EnglishBarResult {
    /// The explanation with ";" between its senses; five blanks when the word was not found.
    QString explanation;
    /// The phonetic transcription in the phonetic font's codes; "" when there is none.
    QString phonetic;
};

/// The pinyin of Chinese text from "高级词语拼音2.txt" in programFolder, as the bar shows it.
QString pinyinForBar(const QString& text, const QString& programFolder);

/// The entry of an English word in "easydic2.txt" in programFolder, lower-cased first while
/// platform::program::ignoreCaseLookup is set.
EnglishBarResult englishForBar(const QString& text, const QString& programFolder);

/// The entry of an English word in "easydic2.txt" in programFolder, lower-cased first when ignoreCase; a word
/// is read with plain apostrophes ("don’t" as "don't"), blanks for the no-break spaces a page writes, and its
/// hyphens as the dictionary stores them, and a possessive without an entry of its own is looked up as the
/// word it belongs to ("learner's" as "learner"). A phrase ("give up") is looked up whole.
EnglishBarResult englishEntry(const QString& text, bool ignoreCase, const QString& programFolder);

} // namespace dictionary
