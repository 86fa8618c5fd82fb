#include "wordlists/course_bank.h"

#include "ciphers/my_code_word_en.h"
#include "platform/cp936.h"

#include <QDir>

#include <algorithm>

namespace wordlists {

namespace {

const QString kHeadwordEnd = QStringLiteral("2]");
const QString kPhoneticStart = QStringLiteral("3[");
const QString kSenseBreak = QStringLiteral("]]");
const QString kLineBreak = QStringLiteral("\r\n");
constexpr int kMostSenseBreaks = 60;

} // namespace

QStringList courseCatalogue(const QString& codTextFolder)
{
    QStringList courses;
    const QStringList files = QDir(codTextFolder).entryList(QDir::Files | QDir::Hidden);
    for (const QString& file : files) {
        if (file.size() > 4)
            courses << file.chopped(4);
    }
    courses << kCombinedCourse;
    // A sorted combo box orders its items without regard to case.
    std::stable_sort(courses.begin(), courses.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return courses;
}

QString coursePathOf(const QString& appFolder, const QString& course)
{
    return appFolder + QStringLiteral("/codText/") + course + QStringLiteral(".txt");
}

bool isCombinedCourse(QStringView courseOrPath)
{
    return courseOrPath.contains(kCombinedCourse);
}

bool holdsCombinedPhonetics(QStringView courseText)
{
    return courseText.contains(u"Orvanne词库");
}

std::optional<CourseBank> loadCourseBank(const QString& path, const QString& appFolder)
{
    const bool combined = isCombinedCourse(path);
    const QString file = combined ? appFolder + QStringLiteral("/easydic2.txt") : path;
    std::optional<QStringList> lines = platform::readCp936Lines(file);
    if (!lines)
        return std::nullopt;
    const auto decode = combined ? myCodeWordEn::decodeDictHeadword : myCodeWordEn::decodeCourseHeadword;

    CourseBank bank;
    bank.entries.reserve(lines->size() + 1);
    for (const QString& line : std::as_const(*lines)) {
        const qsizetype headwordEnd = line.indexOf(kHeadwordEnd);
        if (headwordEnd < 1)
            bank.entries << QString();
        else
            bank.entries << decode(QStringView(line).left(headwordEnd)).append(QStringView(line).mid(headwordEnd));
    }
    return bank;
}

std::optional<QStringList> loadDictLines(const QString& path)
{
    std::optional<QStringList> lines = platform::readCp936Lines(path);
    if (lines)
        lines->prepend(QString());
    return lines;
}

bool splitEntry(QStringView line, EntryParts& parts)
{
    const qsizetype headwordEnd = line.indexOf(kHeadwordEnd);
    const qsizetype phoneticStart = line.indexOf(kPhoneticStart);
    if (line.isEmpty() || headwordEnd < 0 || phoneticStart < 0)
        return false;
    parts.headword = line.left(headwordEnd).toString();
    parts.phonetic = line.mid(phoneticStart + 2).toString();
    const qsizetype explanationStart = headwordEnd + 2;
    parts.explanation.clear();
    if (phoneticStart > explanationStart)
        appendExplanation(line.mid(explanationStart, phoneticStart - explanationStart), parts.explanation);
    return true;
}

void appendExplanation(QStringView explanation, QString& out)
{
    qsizetype from = 0;
    for (int i = 0; i < kMostSenseBreaks; ++i) {
        const qsizetype at = explanation.indexOf(kSenseBreak, from);
        if (at < 0)
            break;
        out.append(explanation.mid(from, at - from)).append(kLineBreak);
        from = at + kSenseBreak.size();
    }
    out.append(explanation.mid(from));
}

} // namespace wordlists
