#pragma once
// Which characters the filter window counts as Chinese: two-byte characters of code page 936, less the
// ideographic space and the punctuation, full-width letters and digits and pinyin vowels that learners'
// texts are full of.

#include <QChar>

namespace wordlists
{

/// True for a character whose code page 936 form is two bytes, other than U+3000 and the excluded marks.
bool isCountedChineseChar(QChar ch);

} // namespace wordlists
