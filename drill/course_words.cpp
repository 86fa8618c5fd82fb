/*
 * Presents a loaded course word bank to the drill as a DrillCourse. word and find split bank
 * entries on demand. load also builds a bitmap of the lines that carry a headword, so nextWordLine
 * can jump over blank lines without splitting them. drillCatalogue lists the codText courses the
 * drill accepts.
 */
#include "drill/course_words.h"

#include "ciphers/word_bank_line.h"

#include <algorithm>
#include <bit>

namespace drill
{

QString CourseWords::word(int k) const
{
    if (k < 1 || k > lineCount())
        return {};
    wordlists::EntryParts parts;
    wordlists::splitEntry(m_bank.entries.at(k), parts);
    return parts.headword;
}

DrillCourse::Entry CourseWords::find(const QString& word) const
{
    if (word.isEmpty())
        return {};
    for (int k = 1; k <= lineCount(); ++k) {
        const QStringView entry = m_bank.entries.at(k);
        const qsizetype marker = entry.indexOf(ciphers::kHeadwordEnd);
        // The headword-end marker must sit exactly where word ends, so the headword equals word:
        // for "cat", an entry beginning "cats" followed by the marker fails, because its marker is
        // at 4, not 3.
        if (marker != word.size() || !entry.startsWith(word))
            continue;
        wordlists::EntryParts parts;
        wordlists::splitEntry(entry, parts);
        return {parts.explanation, parts.phonetic, k};
    }
    return {};
}

int CourseWords::nextWordLine(int k) const
{
    k = std::max(k, 1);
    const int lines = lineCount();
    if (k > lines)
        return k;
    std::size_t block = std::size_t(k) / 64;
    // Masks off the bits below k in its block: k = 70 keeps block 1 from bit 6 up, and later
    // blocks are read whole.
    std::uint64_t bits = m_wordLines[block] & (~std::uint64_t(0) << (k % 64));
    while (bits == 0 && ++block < m_wordLines.size())
        bits = m_wordLines[block];
    if (bits == 0)
        return lines + 1;
    return std::min(int(block * 64 + std::size_t(std::countr_zero(bits))), lines + 1);
}

bool CourseWords::load(const QString& path, const QString& programFolder)
{
    if (wordlists::isCombinedCourse(path))
        return false;
    std::optional<wordlists::CourseBank> bank = wordlists::loadCourseBank(path, programFolder);
    if (!bank || bank->lineCount() < 2)
        return false;
    m_bank = std::move(*bank);
    // One block more than lineCount()/64, so bit lineCount() fits: 128 lines give 3 blocks, with
    // bit 128 in block 2.
    m_wordLines.assign(std::size_t(lineCount()) / 64 + 1, 0);
    for (int k = 1; k <= lineCount(); ++k) {
        // An empty slot (no "2]" in its line) has no headword; only the others are split.
        if (!m_bank.entries.at(k).isEmpty() && !word(k).trimmed().isEmpty())
            m_wordLines[std::size_t(k) / 64] |= std::uint64_t(1) << (k % 64);
    }
    return true;
}

QStringList drillCatalogue(const QString& programFolder)
{
    QStringList courses = wordlists::courseCatalogue(programFolder + QStringLiteral("/codText"));
    courses.removeIf([](const QString& course) { return wordlists::isCombinedCourse(course); });
    return courses;
}

} // namespace drill
