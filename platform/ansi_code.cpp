#include "platform/ansi_code.h"

#include "platform/cp936.h"

namespace platform
{

static constexpr int kUnencodable = '?';

int ansiCode(QChar ch)
{
    if (ch.unicode() < 0x80) // ASCII is itself in code page 936, and the common case
        return ch.unicode();
    const std::optional<QByteArray> bytes = encodeCp936(QStringView(&ch, 1));
    if (!bytes)
        return kUnencodable;
    const auto byte = [&](int i) { return static_cast<unsigned char>(bytes->at(i)); };
    if (bytes->size() == 1)
        return byte(0);
    if (bytes->size() == 2)
        return byte(0) * 256 + byte(1) - 65536;
    return kUnencodable;
}

std::optional<QChar> charFromAnsiCode(int code)
{
    if (code < -32768 || code > 0xFFFF)
        return std::nullopt;
    const int unsignedCode = code < 0 ? code + 65536 : code;
    QByteArray bytes;
    if (unsignedCode <= 0xFF) {
        bytes.append(static_cast<char>(unsignedCode));
    } else {
        bytes.append(static_cast<char>(unsignedCode >> 8));
        bytes.append(static_cast<char>(unsignedCode & 0xFF));
    }
    const QString text = decodeCp936(bytes);
    // Exactly one character that encodes back to the same bytes: this rejects lone lead bytes,
    // bad trail bytes (which decode to two characters) and pairs with no character.
    if (text.size() != 1 || text.front() == QChar::ReplacementCharacter)
        return std::nullopt;
    if (encodeCp936(text) != bytes)
        return std::nullopt;
    return text.front();
}

} // namespace platform
