#include "wordlists/course_bank.h"

#include "ciphers/headword_coder.h"
#include "ciphers/word_bank_line.h"
#include "platform/cp936.h"
#include "platform/regular_file.h"

#include <QDir>

#include <algorithm>

namespace wordlists
{

namespace
{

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

platform::HeldLines CourseBank::oneEmptyLine()
{
    platform::HeldLines lines;
    lines.append(u"");
    return lines;
}

namespace
{

/// The headword of a line of the combined dictionary as the window shows it and the learner types it.
QString decodeCombinedHeadword(QStringView coded)
{
    return ciphers::withTypedHyphens(ciphers::decodeDictHeadword(coded));
}

/// How a file's lines end: a course bank's as a lesson's (at a CR alone too), the dictionary's as every
/// lookup of it reads them (at LF or CR LF only).
enum class LineEnds { Text, Data };

/// The lines of the code page 936 file at path behind an empty slot 0, each as `entry` makes it.
template <typename MakeEntry>
std::optional<platform::HeldLines> readHeldLines(const QString& path, LineEnds ends, MakeEntry&& entry)
{
    const platform::FileBytes file = platform::readRegularFile(path, platform::kLineFileCeiling);
    if (!file)
        return std::nullopt;
    const bool text = ends == LineEnds::Text;
    platform::HeldLines lines;
    // Each byte is at most one character; a line of text holds more than a byte.
    lines.reserve(file.bytes.size(),
                  text ? platform::countCp936TextLines(file.bytes) : platform::countCp936Lines(file.bytes));
    lines.append(u"");
    bool held = true;
    const auto hold = [&](QStringView line) { return held = lines.append(entry(line)); };
    if (text)
        platform::forEachCp936TextLine(file.bytes, hold);
    else
        platform::forEachCp936Line(file.bytes, hold);
    if (!held)
        return std::nullopt;
    lines.finish();
    return lines;
}

} // namespace

std::optional<CourseBank> loadCourseBank(const QString& path, const QString& appFolder)
{
    const bool combined = isCombinedCourse(path);
    const QString file = combined ? appFolder + QStringLiteral("/easydic2.txt") : path;
    const auto decode = combined ? decodeCombinedHeadword : ciphers::decodeCourseHeadword;
    QString entry;
    std::optional<platform::HeldLines> entries =
        readHeldLines(file, combined ? LineEnds::Data : LineEnds::Text, [&](QStringView line) -> QStringView {
            const qsizetype headwordEnd = line.indexOf(ciphers::kHeadwordEnd);
            if (headwordEnd < 1)
                return {};
            entry = decode(line.left(headwordEnd)).append(line.mid(headwordEnd));
            return entry;
        });
    if (!entries)
        return std::nullopt;
    CourseBank bank;
    bank.entries = std::move(*entries);
    return bank;
}

std::optional<platform::HeldLines> loadDictLines(const QString& path)
{
    return readHeldLines(path, LineEnds::Data, [](QStringView line) { return line; });
}

bool splitEntry(QStringView line, EntryParts& parts)
{
    const std::optional<ciphers::WordBankParts> split = ciphers::splitWordBankLine(line);
    if (!split)
        return false;
    parts.headword = split->headword.toString();
    parts.phonetic = split->phonetic.toString();
    parts.explanation.clear();
    appendExplanation(split->explanation, parts.explanation);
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
