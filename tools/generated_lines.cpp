/*
 * Collects a generated file's error messages, each prefixed with its source line. It also finds
 * the first character of a text that code page 936 cannot encode, scanning one character at a time
 * only after the whole text fails.
 */
#include "tools/generated_lines.h"

#include "platform/cp936.h"

namespace tools
{

void GeneratedLines::addError(int sourceLine, const QString& message)
{
    errors.append(QStringLiteral("line %1: %2").arg(sourceLine).arg(message));
}

std::optional<QString> cp936Problem(QStringView text)
{
    // The whole text is encoded first, so a text that can be written costs one encoding.
    if (platform::encodeCp936(text))
        return std::nullopt;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A surrogate pair is one character; code page 936 has neither half.
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QStringView ch = text.sliced(i, length);
        if (!platform::encodeCp936(ch))
            return QStringLiteral("\"%1\" (U+%2) has no code page 936 form")
                .arg(ch.toString())
                .arg(QString::number(ch.toString().toUcs4().value(0), 16).toUpper());
        i += length - 1;
    }
    // Reached when every character or pair encodes alone but the whole text still fails.
    return QStringLiteral("the text has no code page 936 form");
}

} // namespace tools
