#include "ciphers/pinyin_line_decoder.h"

namespace ciphers
{

namespace
{

constexpr bool sharesNoCharacter(std::u16string_view a, std::u16string_view b)
{
    for (char16_t ch : a)
        if (b.find(ch) != std::u16string_view::npos)
            return false;
    return true;
}

static_assert(plainAlphabet.size() == 48 && codedAlphabet.size() == 48);
// Decoding replaces coded characters one alphabet position after another; because no plain
// character is also a coded one, no step can touch what an earlier step wrote, and a single pass
// over the line gives the same result.
static_assert(sharesNoCharacter(plainAlphabet, codedAlphabet));

} // namespace

QString rotatedCodedAlphabet(qsizetype lineLength)
{
    const auto d = static_cast<qsizetype>((lineLength + 1) % 10);
    const QStringView coded(codedAlphabet.data(), codedAlphabet.size());
    QString rotated;
    rotated.reserve(coded.size());
    rotated.append(coded.last(d));
    rotated.append(coded.sliced(d, coded.size() - 2 * d));
    rotated.append(coded.first(d));
    return rotated;
}

QString decodePinyinLine(QStringView line)
{
    const QString rotated = rotatedCodedAlphabet(line.size());
    QString plain = line.toString();
    for (QChar& ch : plain) {
        const qsizetype i = rotated.indexOf(ch);
        if (i >= 0)
            ch = QChar(plainAlphabet[static_cast<std::size_t>(i)]);
    }
    return plain;
}

} // namespace ciphers
