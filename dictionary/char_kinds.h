#pragma once
// How the word capture and the quick-lookup bar sort a character: Chinese (a two-byte character of
// code page 936), a digit, a Latin letter, or a punctuation mark that is no word on its own.

#include <QChar>
#include <QStringView>

namespace dictionary
{

/// True when the character's code page 936 code is a two-byte code (a negative ANSI code).
bool isChineseChar(QChar ch);
/// True for "0" to "9".
bool isDigitChar(QChar ch);
/// True for "a" to "z" and "A" to "Z".
bool isLatinLetter(QChar ch);
/// True for a character of kPunctuationSet: reported alone under the pointer, it is no word.
bool isPunctuationMark(QChar ch);

/// True when text starts with a character that has a positive ANSI code (English text, digits and
/// punctuation included): the text the English lookup takes.
bool startsAsEnglish(QStringView text);
/// True when text starts with a Chinese character: the text the pinyin lookup takes.
bool startsAsChinese(QStringView text);

} // namespace dictionary
