#include "dictionary/lookup_indexes.h"

#include "ciphers/word_bank_line.h"
#include "dictionary/cp936_units.h"
#include "platform/cp936.h"

#include <optional>

namespace dictionary
{

namespace
{

bool headwordOf(const DataFileLines& lines, qsizetype line, std::u16string& key)
{
    return lines.unitsBefore(line, ciphers::kHeadwordEnd, key);
}

constexpr qsizetype kPinyinKeyLength = 3;

bool pinyinKeyOf(const DataFileLines& lines, qsizetype line, std::u16string& key)
{
    lines.leadingUnits(line, kPinyinKeyLength, key);
    return qsizetype(key.size()) == kPinyinKeyLength;
}

// A marker standing further in than this is no line start, whatever it looks like.
constexpr qsizetype kMarkerSpan = 12;

// The marker in the line's first 12 characters: "<K>", digits, "<W>". Two markers with keys of three digits
// or more, the only ones looked up, need 18 characters, so a line's span holds at most one of them.
bool characterMarkerOf(const DataFileLines& lines, qsizetype line, std::u16string& key)
{
    std::u16string span;
    lines.leadingUnits(line, kMarkerSpan, span);
    const std::u16string_view units(span);
    for (std::size_t start = units.find(u"<K>"); start != std::u16string_view::npos;
         start = units.find(u"<K>", start + 1)) {
        std::size_t end = start + 3;
        while (end < units.size() && units[end] >= u'0' && units[end] <= u'9')
            ++end;
        if (end - start >= 6 && units.substr(end, 3) == u"<W>") {
            key.assign(units.substr(start, end + 3 - start));
            return true;
        }
    }
    return false;
}

constexpr qsizetype kSentenceHeadLength = 3;

QString lineOrNull(const DataFileLines& lines, qsizetype line)
{
    return line < 0 ? QString() : lines.textOf(line);
}

} // namespace

WordEntryIndex::WordEntryIndex(DataFileLines fileLines)
    : m_lines(std::move(fileLines)), m_firstLineOf(m_lines, headwordOf)
{
}

QString WordEntryIndex::entryLine(QStringView code) const
{
    return lineOrNull(m_lines, m_firstLineOf.find(m_lines, code));
}

PinyinIndex::PinyinIndex(DataFileLines fileLines)
    : m_lines(std::move(fileLines)), m_firstLineOf(m_lines, pinyinKeyOf)
{
}

QString PinyinIndex::lineOf(QStringView key) const
{
    return lineOrNull(m_lines, m_firstLineOf.find(m_lines, key));
}

CharacterIndex::CharacterIndex(DataFileLines fileLines)
    : m_lines(std::move(fileLines)), m_firstLineOf(m_lines, characterMarkerOf)
{
}

QString CharacterIndex::lineOf(QStringView marker) const
{
    return lineOrNull(m_lines, m_firstLineOf.find(m_lines, marker));
}

SentenceIndex::SentenceIndex(DataFileLines fileLines)
    : m_lines(std::move(fileLines)), m_offTable(std::size_t(m_lines.lineCount()))
{
    std::u16string head;
    for (qsizetype line = 0; line < m_lines.lineCount(); ++line) {
        m_offTable[std::size_t(line)] = !m_lines.readsByTable(line);
        // One unit more than the head tells a line of more than three characters; a shorter line holds
        // no key and no sentence.
        m_lines.leadingUnits(line, kSentenceHeadLength + 1, head);
        if (qsizetype(head.size()) <= kSentenceHeadLength)
            continue;
        std::u16string_view trimmed(head.data(), std::size_t(kSentenceHeadLength));
        while (!trimmed.empty() && trimmed.front() == u' ')
            trimmed.remove_prefix(1);
        while (!trimmed.empty() && trimmed.back() == u' ')
            trimmed.remove_suffix(1);
        if (trimmed.size() == 1)
            m_linesHeadedBy[trimmed.front()].push_back(std::uint32_t(line));
    }
}

QString SentenceIndex::entryLine(QStringView code) const
{
    if (code.isEmpty())
        return {};
    const auto candidates = m_linesHeadedBy.constFind(code.front().unicode());
    if (candidates == m_linesHeadedBy.constEnd())
        return {};
    const QString keyInLine = QStringLiteral("  ") + code.toString() + QStringLiteral("<br>");
    // When every character of the table has one byte form, a line read by the table whose bytes lack
    // the key's bytes cannot hold the key once decoded; only the remaining lines are decoded.
    std::optional<QByteArray> keyBytes = platform::encodeCp936(keyInLine);
    if (!keyBytes || !Cp936Units::tableIsOneToOne() || !Cp936Units::readsAs(*keyBytes, keyInLine))
        keyBytes.reset();
    for (const std::uint32_t line : candidates.value()) {
        if (keyBytes && !m_offTable[line] && !m_lines.bytesOf(line).contains(*keyBytes))
            continue;
        QString text = m_lines.textOf(line);
        if (text.contains(keyInLine))
            return text;
    }
    return {};
}

} // namespace dictionary
