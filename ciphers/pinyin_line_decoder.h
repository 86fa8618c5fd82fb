#pragma once
// The pinyin word file "高级词语拼音2.txt" stores the letters and tone-marked vowels of its pinyin under
// a substitution keyed by the length of the stored line. The program only ever decodes it.

#include <QString>
#include <QStringView>

#include <string_view>

namespace ciphers
{

/// Position i of the (rotated) coded alphabet stands for position i of the plain alphabet. "n" is in
/// the plain alphabet twice, so two coded characters decode to it.
inline constexpr std::u16string_view plainAlphabet =
    u"abcdefghijklmnopqrstuvwxyzn\u0101\u00E1\u01CE\u00E0\u0113\u00E9\u011B\u00E8\u012B\u00ED\u01D0"
    u"\u00EC\u014D\u00F3\u01D2\u00F2\u016B\u00FA\u01D4\u00F9\u01DA";
inline constexpr std::u16string_view codedAlphabet =
    u"0123456789!\"#$%&'()*+,-:;<=>@[\\]^_`{|}~\x01\x02\x03\x04\x05\x06\x07\x08\x0E";

/// The coded alphabet for a stored line of lineLength characters: with d the last digit of
/// lineLength + 1, its first d and last d characters change places.
QString rotatedCodedAlphabet(qsizetype lineLength);

/// The line with every coded character replaced by its plain character; everything else (Chinese,
/// "/", ".", blanks) passes. Same length as the line; empty for an empty line.
QString decodePinyinLine(QStringView line);

} // namespace ciphers
