#include "drill/study_record.h"

#include "platform/cp936.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <limits>

namespace studyrecord {

namespace {

const QString kCurveHeader = QStringLiteral("QuXian= ");
const QString kKnownHeader = QStringLiteral("shuCi2=");
const QString kUnfamiliarHeader = QStringLiteral("shenCi2=");
const QString kBackupSuffix = QStringLiteral(".bak");

const QStringList& recordFiles()
{
    // The order of a save: the lists first, the record itself last.
    static const QStringList files{kCurveFile, kKnownFile, kUnfamiliarFile, kRecordFile};
    return files;
}

QString flagText(bool on)
{
    return on ? QStringLiteral("True") : QStringLiteral("False");
}

QStringList linesOf(const QString& text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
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

void putListHeaders(DrillState& state)
{
    state.QuXian[0] = kCurveHeader;
    state.shuCi2[0] = kKnownHeader;
    state.shenCi2[0] = kUnfamiliarHeader;
}

QStringList recordLines(const DrillState& state, const RecordExtras& extras)
{
    const DrillAnswerButtons& b = state.buttons;
    QStringList lines{
        QStringLiteral("wCmd1V=") + flagText(b.knownVisible),
        QStringLiteral("wCmd2V=") + flagText(b.unfamiliarVisible),
        QStringLiteral("wCmd1C=") + b.knownCaption,
        QStringLiteral("wCmd2C=") + b.unfamiliarCaption,
        QStringLiteral("wCmd1T=") + b.knownTag,
        QStringLiteral("wCmd2T=") + b.unfamiliarTag,
        QStringLiteral("qkComD=") + state.clearTag,
        QStringLiteral("CmdCXk=") + state.restartTag,
        QStringLiteral("wChk2Val=") + (extras.muted ? u'1' : u'0'),
    };
    lines += linesOf(QStringLiteral("wText2=") + state.explanation);
    lines << QStringLiteral("KCCbo1=") + extras.courseName << QStringLiteral("YBciku=%1").arg(state.YBciku)
          << QStringLiteral("YBsan=%1").arg(state.YBsan);
    for (int slot = 1; slot <= 3; ++slot)
        lines << QStringLiteral("SG%1=").arg(slot) + state.SG[slot];
    for (int slot = 1; slot <= 3; ++slot)
        lines << QStringLiteral("BScfu%1=%2").arg(slot).arg(state.BScfu[slot]);
    lines << QStringLiteral("ZWshu=%1").arg(state.ZWshu) << QStringLiteral("QuXianshu=%1").arg(state.curveCount())
          << QStringLiteral("shuCi2shu=%1").arg(state.knownCount())
          << QStringLiteral("shenCi2shu=%1").arg(state.unfamiliarCount()) << QString();
    return lines;
}

Presence presence(const QString& folder)
{
    const QDir dir(folder);
    qsizetype present = 0;
    for (const QString& name : recordFiles())
        present += QFile::exists(dir.filePath(name)) ? 1 : 0;
    return present == 0 ? Presence::None : present == recordFiles().size() ? Presence::All : Presence::Some;
}

QString save(const QString& folder, DrillState& state, const RecordExtras& extras)
{
    if (!platform::encodeCp936(extras.courseName))
        return QStringLiteral("课程名“%1”含有无法保存的字符，学习记录没有保存。").arg(extras.courseName);
    putListHeaders(state);
    const QDir dir(folder);
    const QList<QStringList> contents{listLines(state.QuXian, kCurveHeader), listLines(state.shuCi2, kKnownHeader),
                                      listLines(state.shenCi2, kUnfamiliarHeader), recordLines(state, extras)};
    for (const QStringList& lines : contents) {
        for (const QString& line : lines) {
            if (!platform::encodeCp936(line))
                return QStringLiteral("学习记录中有无法保存的字符：%1").arg(line);
        }
    }

    // The previous record, whole, becomes the backup before any of its files is replaced.
    if (presence(folder) == Presence::All) {
        for (const QString& name : recordFiles()) {
            const std::optional<QStringList> old = platform::readCp936Lines(dir.filePath(name));
            if (!old || !platform::writeCp936Lines(dir.filePath(name + kBackupSuffix), *old))
                return QStringLiteral("无法备份原有的学习记录（%1），学习记录没有保存。").arg(name);
        }
    }
    for (qsizetype i = 0; i < recordFiles().size(); ++i) {
        if (!platform::writeCp936Lines(dir.filePath(recordFiles()[i]), contents[i]))
            return QStringLiteral("无法写入 %1，学习记录没有保存完整；原有记录保存在 %1%2 等备份文件中。")
                .arg(recordFiles()[i], kBackupSuffix);
    }
    return {};
}

namespace {

// A record is a few dozen keys and an explanation of at most some dozens of lines; a file of more lines
// is no record, and is refused before its lines are decoded.
constexpr qsizetype kMostRecordLines = 1000;

// The record's values by key, read strictly: each key once, in the writer's order of keys or any other.
class RecordReader {
public:
    explicit RecordReader(const QStringList& lines)
    {
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QString& line = lines[i];
            const qsizetype equals = line.indexOf(u'=');
            if (equals < 0) {
                if (!line.isEmpty())
                    m_error = QStringLiteral("无法识别的行：%1").arg(line);
                continue;
            }
            QString key = line.left(equals);
            QString value = line.mid(equals + 1);
            if (key == QStringLiteral("wText2")) {
                // The explanation runs over its own lines up to the course line.
                while (i + 1 < lines.size() && !lines[i + 1].startsWith(QStringLiteral("KCCbo1=")))
                    value += QStringLiteral("\r\n") + lines[++i];
            }
            if (m_values.contains(key))
                m_error = QStringLiteral("重复的项：%1").arg(key);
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

private:
    void fail(const QString& error)
    {
        if (m_error.isEmpty())
            m_error = error;
    }

    QHash<QString, QString> m_values;
    QString m_error;
};

bool isPlainCourseName(const QString& name)
{
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\') && !name.contains(QStringLiteral(".."));
}

// A list file: its header, then exactly count entries.
std::optional<QStringList> readList(const QString& path, const QString& header, int count, QString& error)
{
    // Counted before anything is decoded: a list of millions of empty lines costs no more than its bytes.
    const qsizetype lineCount = std::min(qsizetype(count) + 1, platform::kMostListedLines);
    const std::optional<QStringList> lines =
        platform::readCp936Lines(path, platform::kLineFileCeiling, lineCount);
    if (!lines || lines->isEmpty() || lines->front() != header || lines->size() != count + 1) {
        error = QStringLiteral("%1 与记录中的个数不符。").arg(QFileInfo(path).fileName());
        return std::nullopt;
    }
    QStringList list = *lines;
    list[0] = header;
    return list;
}

ResumeResult resumeFiles(const QString& folder, const QString& suffix, const DrillState& current,
                         const std::function<bool(const QString&)>& isCourse)
{
    const QDir dir(folder);
    ResumeResult result;
    const std::optional<QStringList> lines = platform::readCp936Lines(
        dir.filePath(kRecordFile + suffix), platform::kLineFileCeiling, kMostRecordLines);
    if (!lines) {
        result.error = QStringLiteral("无法读取 %1。").arg(kRecordFile + suffix);
        return result;
    }
    RecordReader record(*lines);
    Resumed resumed{current, {}, !suffix.isEmpty()};
    DrillState& s = resumed.state;
    DrillAnswerButtons& b = s.buttons;
    const auto set = [](auto& target, const auto& value) {
        if (value)
            target = *value;
    };
    set(b.knownVisible, record.flag(QStringLiteral("wCmd1V"), QStringLiteral("True"), QStringLiteral("False")));
    set(b.unfamiliarVisible, record.flag(QStringLiteral("wCmd2V"), QStringLiteral("True"), QStringLiteral("False")));
    set(b.knownCaption, record.text(QStringLiteral("wCmd1C")));
    set(b.unfamiliarCaption, record.text(QStringLiteral("wCmd2C")));
    set(b.knownTag, record.text(QStringLiteral("wCmd1T")));
    set(b.unfamiliarTag, record.text(QStringLiteral("wCmd2T")));
    set(s.clearTag, record.text(QStringLiteral("qkComD")));
    set(s.restartTag, record.text(QStringLiteral("CmdCXk")));
    set(resumed.extras.muted, record.flag(QStringLiteral("wChk2Val"), QStringLiteral("1"), QStringLiteral("0")));
    set(s.explanation, record.text(QStringLiteral("wText2")));
    set(resumed.extras.courseName, record.text(QStringLiteral("KCCbo1")));
    set(s.YBciku, record.number(QStringLiteral("YBciku"), 0, std::numeric_limits<int>::max()));
    set(s.YBsan, record.number(QStringLiteral("YBsan"), 1, 3));
    for (int slot = 1; slot <= 3; ++slot) {
        set(s.SG[slot], record.text(QStringLiteral("SG%1").arg(slot)));
        set(s.BScfu[slot], record.number(QStringLiteral("BScfu%1").arg(slot), 0, 4));
    }
    set(s.ZWshu, record.number(QStringLiteral("ZWshu"), 0, std::numeric_limits<int>::max()));
    int curveCount = 0, knownCount = 0, unfamiliarCount = 0;
    set(curveCount, record.number(QStringLiteral("QuXianshu"), 0, std::numeric_limits<int>::max()));
    set(knownCount, record.number(QStringLiteral("shuCi2shu"), 0, std::numeric_limits<int>::max()));
    set(unfamiliarCount, record.number(QStringLiteral("shenCi2shu"), 0, std::numeric_limits<int>::max()));
    if (!record.error().isEmpty()) {
        result.error = record.error();
        return result;
    }
    const QString& course = resumed.extras.courseName;
    if (!isPlainCourseName(course) || !isCourse(course)) {
        result.error = QStringLiteral("记录中的课程“%1”不在课程目录中。").arg(course);
        return result;
    }
    QString error;
    const std::optional<QStringList> curve =
        readList(dir.filePath(kCurveFile + suffix), kCurveHeader, curveCount, error);
    const std::optional<QStringList> known =
        curve ? readList(dir.filePath(kKnownFile + suffix), kKnownHeader, knownCount, error) : std::nullopt;
    const std::optional<QStringList> unfamiliar =
        known ? readList(dir.filePath(kUnfamiliarFile + suffix), kUnfamiliarHeader, unfamiliarCount, error)
              : std::nullopt;
    if (!unfamiliar) {
        result.error = error;
        return result;
    }
    s.QuXian = *curve;
    s.shuCi2 = *known;
    s.shenCi2 = *unfamiliar;
    for (qsizetype i = 1; i < s.QuXian.size(); ++i) {
        if (s.QuXian[i] != QStringLiteral("-") && s.QuXian[i] != QStringLiteral("^")) {
            result.error = QStringLiteral("%1 中有不是记忆标记的行。").arg(kCurveFile);
            return result;
        }
    }
    result.resumed = std::move(resumed);
    return result;
}

} // namespace

ResumeResult resume(const QString& folder, const DrillState& current,
                    const std::function<bool(const QString&)>& isCourse)
{
    ResumeResult newest = resumeFiles(folder, QString(), current, isCourse);
    if (newest.resumed)
        return newest;
    // A save cut short leaves the previous record whole in the backup.
    ResumeResult backup = resumeFiles(folder, kBackupSuffix, current, isCourse);
    if (backup.resumed)
        return backup;
    return newest;
}

} // namespace studyrecord
