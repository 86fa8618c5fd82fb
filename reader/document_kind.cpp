#include "reader/document_kind.h"

#include <algorithm>

namespace reader
{

namespace
{
constexpr qsizetype charactersLookedAt = 8192;
// Texts saved by other programs sometimes hold a stray control byte; binary files hold many.
constexpr qsizetype strayCharactersPerThousand = 10;
constexpr qsizetype strayCharactersAlwaysAllowed = 4;

bool isStray(QChar c)
{
    const char16_t u = c.unicode();
    return (u < 0x20 && u != u'\t' && u != u'\f' && u != 0x1A) || u == 0x7F || u == QChar::ReplacementCharacter;
}
} // namespace

bool looksLikeText(const QStringList& lines)
{
    qsizetype seen = 0;
    qsizetype stray = 0;
    for (const QString& line : lines) {
        for (const QChar c : QStringView(line).left(charactersLookedAt - seen)) {
            if (c.isNull())
                return false;
            stray += isStray(c) ? 1 : 0;
        }
        seen += std::min(line.size(), charactersLookedAt - seen);
        if (seen >= charactersLookedAt)
            break;
    }
    return stray <= std::max(strayCharactersAlwaysAllowed, seen * strayCharactersPerThousand / 1000);
}

QString notTextPageContent()
{
    return QStringLiteral(" &nbsp;此文件不是文本文件，不能在阅读页中显示。<br>");
}

} // namespace reader
