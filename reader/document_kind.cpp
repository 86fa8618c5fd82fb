/*
 * Judges whether a document is text from its first 8192 characters, fed one line at a time: `see`
 * counts stray characters until a NUL or the character limit settles the verdict, and
 * `looksLikeText` then allows at most 10 strays per thousand seen, never fewer than 4.
 */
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
    // Tab, form feed and 0x1A are not stray; DEL and undecodable bytes are.
    return (u < 0x20 && u != u'\t' && u != u'\f' && u != 0x1A) || u == 0x7F ||
           u == QChar::ReplacementCharacter;
}
} // namespace

bool TextJudge::see(QStringView line)
{
    if (decided())
        return false;
    const QStringView looked = line.left(charactersLookedAt - m_seen);
    for (const QChar c : looked) {
        if (c.isNull()) {
            m_nul = true;
            return false;
        }
        m_stray += isStray(c) ? 1 : 0;
    }
    m_seen += looked.size();
    return !decided();
}

bool TextJudge::decided() const
{
    return m_nul || m_seen >= charactersLookedAt;
}

bool TextJudge::looksLikeText() const
{
    // With 8192 seen, 81 strays pass.
    return !m_nul &&
           m_stray <= std::max(strayCharactersAlwaysAllowed, m_seen * strayCharactersPerThousand / 1000);
}

QString notTextPageContent()
{
    return QStringLiteral(" &nbsp;此文件不是文本文件，不能在阅读页中显示。<br>");
}

} // namespace reader
