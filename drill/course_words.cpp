#include "drill/course_words.h"

namespace drill {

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
        const qsizetype marker = entry.indexOf(u"2]");
        if (marker != word.size() || !entry.startsWith(word))
            continue;
        wordlists::EntryParts parts;
        wordlists::splitEntry(entry, parts);
        return {parts.explanation, parts.phonetic, k};
    }
    return {};
}

bool CourseWords::load(const QString& path, const QString& programFolder)
{
    if (wordlists::isCombinedCourse(path))
        return false;
    std::optional<wordlists::CourseBank> bank = wordlists::loadCourseBank(path, programFolder);
    if (!bank || bank->lineCount() < 2)
        return false;
    m_bank = std::move(*bank);
    return true;
}

QStringList drillCatalogue(const QString& programFolder)
{
    QStringList courses = wordlists::courseCatalogue(programFolder + QStringLiteral("/codText"));
    courses.removeIf([](const QString& course) { return wordlists::isCombinedCourse(course); });
    return courses;
}

} // namespace drill
