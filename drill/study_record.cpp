#include "drill/study_record_format.h"

#include "platform/cp936.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <limits>

namespace drill
{

namespace
{

const QString kCurveHeader = QStringLiteral("QuXian= ");
const QString kKnownHeader = QStringLiteral("shuCi2=");
const QString kUnfamiliarHeader = QStringLiteral("shenCi2=");
const QString kCourseKey = QStringLiteral("KCCbo1=");

QString flagText(bool on)
{
    return on ? QStringLiteral("True") : QStringLiteral("False");
}

// The explanation's lines: a CR that ends no line stays in its line, where it reads back as it stands.
QStringList linesOf(const QString& text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n"));
    return text.split(lineBreak);
}

// The list file: its header, then entries 1..n.
QStringList listLines(const QStringList& list, const QString& header)
{
    QStringList lines = list;
    lines[0] = header;
    return lines;
}

} // namespace

const std::array<QString, 4>& recordFiles()
{
    static const std::array<QString, 4> files{kCurveFile, kKnownFile, kUnfamiliarFile, kRecordFile};
    return files;
}

void putListHeaders(DrillState& state)
{
    state.curve[0] = kCurveHeader;
    state.knownWords[0] = kKnownHeader;
    state.unfamiliarWords[0] = kUnfamiliarHeader;
}

QStringList recordLines(const DrillState& state, const RecordExtras& extras)
{
    const DrillAnswerButtons& b = state.buttons;
    QStringList lines{
        QStringLiteral("wCmd1V=") + flagText(b.knownVisible),
        QStringLiteral("wCmd2V=") + flagText(b.unfamiliarVisible),
        QStringLiteral("wCmd1C=") + b.knownCaption,
        QStringLiteral("wCmd2C=") + b.unfamiliarCaption,
        QStringLiteral("wCmd1T=") + b.knownStep,
        QStringLiteral("wCmd2T=") + b.unfamiliarStep,
        QStringLiteral("qkComD=") + state.clearMark,
        QStringLiteral("CmdCXk=") + state.restartMark,
        QStringLiteral("wChk2Val=") + (extras.muted ? u'1' : u'0'),
    };
    lines += linesOf(QStringLiteral("wText2=") + state.explanation);
    lines << kCourseKey + extras.courseName << QStringLiteral("YBciku=%1").arg(state.lastCourseNumber)
          << QStringLiteral("YBsan=%1").arg(state.cardSlot);
    for (int slot = 1; slot <= 3; ++slot)
        lines << QStringLiteral("SG%1=").arg(slot) + state.slotWords[slot];
    for (int slot = 1; slot <= 3; ++slot)
        lines << QStringLiteral("BScfu%1=%2").arg(slot).arg(state.slotStages[slot]);
    lines << QStringLiteral("ZWshu=%1").arg(state.masteredCount)
          << QStringLiteral("QuXianshu=%1").arg(state.curveCount())
          << QStringLiteral("shuCi2shu=%1").arg(state.knownCount())
          << QStringLiteral("shenCi2shu=%1").arg(state.unfamiliarCount()) << QString();
    return lines;
}

std::optional<RecordBytes> recordBytes(const DrillState& state, const RecordExtras& extras, QString& error)
{
    if (!platform::encodeCp936(extras.courseName)) {
        error = QStringLiteral("课程名“%1”含有无法保存的字符，学习记录没有保存。").arg(extras.courseName);
        return std::nullopt;
    }
    const std::array<QStringList, 4> contents{
        listLines(state.curve, kCurveHeader), listLines(state.knownWords, kKnownHeader),
        listLines(state.unfamiliarWords, kUnfamiliarHeader), recordLines(state, extras)};
    RecordBytes files;
    for (size_t i = 0; i < contents.size(); ++i) {
        platform::Cp936WriteError why;
        const std::optional<QByteArray> bytes =
            platform::cp936LineBytes(contents[i], &why, platform::LoneCr::Kept);
        if (!bytes) {
            error = QStringLiteral("学习记录中有无法保存的字符：%1").arg(contents[i].at(why.line));
            return std::nullopt;
        }
        files[i] = *bytes;
    }
    return files;
}

namespace
{

// A record is a few dozen keys and an explanation of at most some dozens of lines; a file of more lines
// is no record, and is refused before its lines are decoded.
constexpr qsizetype kMostRecordLines = 1000;

// The record's values by key, read strictly: each key once, in the writer's order of keys or any other.
class RecordReader
{
  public:
    explicit RecordReader(const QStringList& lines)
    {
        // The explanation runs over its own lines up to the course line the writer puts after it, the last
        // line with that key: a line of the explanation may begin as the course line does.
        qsizetype courseLine = lines.size();
        for (qsizetype i = lines.size() - 1; i >= 0; --i) {
            if (lines[i].startsWith(kCourseKey)) {
                courseLine = i;
                break;
            }
        }
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QString& line = lines[i];
            const qsizetype equals = line.indexOf(u'=');
            if (equals < 0) {
                if (!line.isEmpty())
                    fail(QStringLiteral("无法识别的行：%1").arg(line));
                continue;
            }
            QString key = line.left(equals);
            QString value = line.mid(equals + 1);
            if (key == QStringLiteral("wText2")) {
                while (i + 1 < courseLine)
                    value += QStringLiteral("\r\n") + lines[++i];
            }
            if (m_values.contains(key))
                fail(QStringLiteral("重复的项：%1").arg(key));
            m_values.insert(key, value);
        }
    }

    QString error() const { return m_error; }

    std::optional<QString> text(const QString& key)
    {
        if (!m_values.contains(key)) {
            fail(QStringLiteral("缺少项：%1").arg(key));
            return std::nullopt;
        }
        return m_values.value(key);
    }

    std::optional<int> number(const QString& key, int lowest, int highest)
    {
        const std::optional<QString> value = text(key);
        if (!value)
            return std::nullopt;
        bool ok = false;
        const int n = value->toInt(&ok);
        if (!ok || n < lowest || n > highest || QString::number(n) != *value) {
            fail(QStringLiteral("%1 的值不对：%2").arg(key, *value));
            return std::nullopt;
        }
        return n;
    }

    std::optional<bool> flag(const QString& key, const QString& on, const QString& off)
    {
        const std::optional<QString> value = text(key);
        if (value && (*value == on || *value == off))
            return *value == on;
        if (value)
            fail(QStringLiteral("%1 的值不对：%2").arg(key, *value));
        return std::nullopt;
    }

    void fail(const QString& error)
    {
        if (m_error.isEmpty())
            m_error = error;
    }

  private:
    QHash<QString, QString> m_values;
    QString m_error;
};

// Bytes that are no character of the code page read as U+FFFD, which no save can write: a record holding
// them would resume and then fail every save after it.
bool holdsBytesOutsideCodePage(const QStringList& lines)
{
    return std::any_of(lines.begin(), lines.end(),
                       [](const QString& line) { return line.contains(QChar::ReplacementCharacter); });
}

QString bytesOutsideCodePageError(const QString& file)
{
    return QStringLiteral("%1 中有代码页 936（GBK）以外的字节，记录已损坏。").arg(file);
}

bool isPlainCourseName(const QString& name)
{
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\') &&
           !name.contains(QStringLiteral(".."));
}

// A list file: its header, then exactly count entries. Entry 0 comes back empty, as in a list never saved.
std::optional<QStringList> readList(const QByteArray& bytes, const QString& name, const QString& header,
                                    int count, QString& error)
{
    // Counted before anything is decoded: a list of millions of empty lines costs no more than its bytes.
    if (platform::countCp936Lines(bytes) == qsizetype(count) + 1) {
        QStringList lines = platform::decodeCp936Lines(bytes);
        if (holdsBytesOutsideCodePage(lines)) {
            error = bytesOutsideCodePageError(name);
            return std::nullopt;
        }
        if (lines.front() == header) {
            lines[0].clear();
            return lines;
        }
    }
    error = QStringLiteral("%1 与记录中的个数不符。").arg(name);
    return std::nullopt;
}

// The record's positions and counters against the course and the lists. A slot past the end of the course
// holds
// "-", and the course restarts once all three do: the last word taken lies at most two past the end.
QString mismatch(const DrillState& s, const QString& course, int courseLines)
{
    if (s.lastCourseNumber < 1 || s.lastCourseNumber > qint64(courseLines) + 2)
        return QStringLiteral("YBciku 的值 %1 超出课程“%2”的范围（共 %3 个单词）。")
            .arg(s.lastCourseNumber)
            .arg(course)
            .arg(courseLines);
    // Every mastered word was first answered once, and that answer went into one of the two lists.
    if (s.masteredCount > s.knownCount() + s.unfamiliarCount())
        return QStringLiteral("ZWshu 的值 %1 大于答过的单词数。").arg(s.masteredCount);
    return {};
}

} // namespace

ResumeResult readRecord(const RecordBytes& files, const DrillState& current, const CourseLines& courseLines)
{
    constexpr int kMost = std::numeric_limits<int>::max();
    ResumeResult result;
    // Counted before anything is decoded, as the lists are.
    if (platform::countCp936Lines(files[3]) > kMostRecordLines) {
        result.error = QStringLiteral("无法读取 %1。").arg(kRecordFile);
        return result;
    }
    const QStringList keyLines = platform::decodeCp936Lines(files[3]);
    if (holdsBytesOutsideCodePage(keyLines)) {
        result.error = bytesOutsideCodePageError(kRecordFile);
        return result;
    }
    RecordReader record(keyLines);
    Resumed resumed{current, {}, false, {}};
    DrillState& s = resumed.state;
    DrillAnswerButtons& b = s.buttons;
    const auto set = [](auto& target, const auto& value) {
        if (value)
            target = *value;
    };
    set(b.knownVisible,
        record.flag(QStringLiteral("wCmd1V"), QStringLiteral("True"), QStringLiteral("False")));
    set(b.unfamiliarVisible,
        record.flag(QStringLiteral("wCmd2V"), QStringLiteral("True"), QStringLiteral("False")));
    set(b.knownCaption, record.text(QStringLiteral("wCmd1C")));
    set(b.unfamiliarCaption, record.text(QStringLiteral("wCmd2C")));
    set(b.knownStep, record.text(QStringLiteral("wCmd1T")));
    set(b.unfamiliarStep, record.text(QStringLiteral("wCmd2T")));
    set(s.clearMark, record.text(QStringLiteral("qkComD")));
    set(s.restartMark, record.text(QStringLiteral("CmdCXk")));
    set(resumed.extras.muted,
        record.flag(QStringLiteral("wChk2Val"), QStringLiteral("1"), QStringLiteral("0")));
    set(s.explanation, record.text(QStringLiteral("wText2")));
    set(resumed.extras.courseName, record.text(QStringLiteral("KCCbo1")));
    set(s.lastCourseNumber, record.number(QStringLiteral("YBciku"), 0, kMost));
    set(s.cardSlot, record.number(QStringLiteral("YBsan"), 1, 3));
    for (int slot = 1; slot <= 3; ++slot) {
        set(s.slotWords[slot], record.text(QStringLiteral("SG%1").arg(slot)));
        set(s.slotStages[slot], record.number(QStringLiteral("BScfu%1").arg(slot), 0, 4));
    }
    set(s.masteredCount, record.number(QStringLiteral("ZWshu"), 0, kMost));
    int curveCount = 0, knownCount = 0, unfamiliarCount = 0;
    set(curveCount, record.number(QStringLiteral("QuXianshu"), 0, kMost));
    set(knownCount, record.number(QStringLiteral("shuCi2shu"), 0, kMost));
    set(unfamiliarCount, record.number(QStringLiteral("shenCi2shu"), 0, kMost));
    if (!record.error().isEmpty()) {
        result.error = record.error();
        return result;
    }
    const QString& course = resumed.extras.courseName;
    const std::optional<int> lines = isPlainCourseName(course) ? courseLines(course) : std::nullopt;
    if (!lines) {
        result.error = QStringLiteral("记录中的课程“%1”不在课程目录中或无法载入。").arg(course);
        return result;
    }
    QString error;
    const std::optional<QStringList> curve = readList(files[0], kCurveFile, kCurveHeader, curveCount, error);
    const std::optional<QStringList> known =
        curve ? readList(files[1], kKnownFile, kKnownHeader, knownCount, error) : std::nullopt;
    const std::optional<QStringList> unfamiliar =
        known ? readList(files[2], kUnfamiliarFile, kUnfamiliarHeader, unfamiliarCount, error) : std::nullopt;
    if (!unfamiliar) {
        result.error = error;
        return result;
    }
    s.curve = *curve;
    s.knownWords = *known;
    s.unfamiliarWords = *unfamiliar;
    for (qsizetype i = 1; i < s.curve.size(); ++i) {
        if (s.curve[i] != QStringLiteral("-") && s.curve[i] != QStringLiteral("^")) {
            result.error = QStringLiteral("%1 中有不是记忆标记的行。").arg(kCurveFile);
            return result;
        }
    }
    result.error = mismatch(s, course, *lines);
    if (result.error.isEmpty())
        result.resumed = std::move(resumed);
    return result;
}

} // namespace drill
