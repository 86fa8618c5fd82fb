// The study record in its folder: the save with its backup and its unfinished mark, the resume that falls
// back to the backup, and the repair of the record's files from the backup.

#include "drill/study_record_format.h"

#include "platform/cp936.h"
#include "platform/regular_file.h"
#include "platform/whole_file_save.h"

#include <QDir>
#include <QFileInfo>

namespace drill
{

namespace
{

QString pathIn(const QString& folder, const QString& name)
{
    return QDir(folder).filePath(name);
}

bool unfinished(const QString& folder)
{
    const QFileInfo mark(pathIn(folder, kUnfinishedMark));
    return mark.exists() || mark.isSymLink();
}

// The four files of the record (suffix empty) or of its backup; nullopt, with error naming the file, when one
// of them cannot be read.
std::optional<RecordBytes> readFiles(const QString& folder, const QString& suffix, QString& error)
{
    RecordBytes files;
    for (size_t i = 0; i < files.size(); ++i) {
        const QString name = recordFiles()[i] + suffix;
        platform::FileBytes file =
            platform::readRegularFile(pathIn(folder, name), platform::kLineFileCeiling);
        if (!file) {
            error = QStringLiteral("无法读取 %1。").arg(name);
            return std::nullopt;
        }
        files[i] = std::move(file.bytes);
    }
    return files;
}

ResumeResult readSet(const QString& folder, const QString& suffix, const DrillState& current,
                     const CourseLines& courseLines)
{
    QString error;
    const std::optional<RecordBytes> files = readFiles(folder, suffix, error);
    return files ? readRecord(*files, current, courseLines) : ResumeResult{std::nullopt, error};
}

// Which whole record a save that fails leaves for the next resume: the record saved before (in the record's
// files or in the backup), the new record in the backup, or none.
enum class Kept { Record, Backup, NewInBackup, Nothing };

// What the save was doing to the file whose step failed.
enum class Doing { Writing, Removing };

QString failure(const platform::SaveOutcome& outcome, const QString& file, Kept kept,
                Doing doing = Doing::Writing)
{
    QString text = QStringLiteral("学习记录没有保存：%1 %2 时%3。\n")
                       .arg(doing == Doing::Removing ? QStringLiteral("删除") : QStringLiteral("写入"), file,
                            platform::saveFailureReason(outcome));
    switch (kept) {
    case Kept::Record:
        return text + QStringLiteral("上一次保存的学习记录没有改动。");
    case Kept::Backup:
        return text + QStringLiteral(
                          "上一次保存的学习记录完整地留在备份文件 %1%2 等中，按“连接上一次学习”会恢复它。")
                          .arg(kRecordFile, kBackupSuffix);
    case Kept::NewInBackup:
        return text +
               QStringLiteral("这次的学习记录已经完整地存在备份文件 %1%2 等中，按“连接上一次学习”会恢复它。")
                   .arg(kRecordFile, kBackupSuffix);
    case Kept::Nothing:
        break;
    }
    return text + QStringLiteral("之前没有保存过完整的学习记录。");
}

// Replaces the record's four files under the unfinished mark; an empty text when all of them are on disk.
// keptUntilMarked is what a failure leaves while no file of the record has changed.
QString replaceRecordFiles(const QString& folder, const RecordBytes& files, Kept keptUntilMarked, Kept kept)
{
    const QString mark = pathIn(folder, kUnfinishedMark);
    const bool markedBefore = unfinished(folder);
    if (!markedBefore) {
        if (const platform::SaveOutcome marked = platform::saveWholeFile(mark, {}); !marked)
            return failure(marked, kUnfinishedMark, keptUntilMarked);
    }
    for (size_t i = 0; i < files.size(); ++i) {
        const platform::SaveOutcome saved =
            platform::saveWholeFile(pathIn(folder, recordFiles()[i]), files[i]);
        if (saved)
            continue;
        // Before the first file is replaced the record is as it was, and the mark it had goes back with it.
        const bool untouched = i == 0 && !saved.changedUnconfirmed();
        if (untouched && !markedBefore && platform::removeSavedFile(mark))
            return failure(saved, recordFiles()[i], keptUntilMarked);
        return failure(saved, recordFiles()[i], untouched ? keptUntilMarked : kept);
    }
    if (const platform::SaveOutcome unmarked = platform::removeSavedFile(mark); !unmarked)
        return failure(unmarked, kUnfinishedMark, kept, Doing::Removing);
    return {};
}

// The first of the record's files that the folder lacks; empty when it holds all four.
QString firstMissingFile(const QString& folder)
{
    for (const QString& name : recordFiles()) {
        if (!QFileInfo::exists(pathIn(folder, name)))
            return name;
    }
    return {};
}

// Writes files as the backup's four files; an empty text when all of them are on disk.
QString writeBackup(const QString& folder, const RecordBytes& files, Kept kept)
{
    for (size_t i = 0; i < files.size(); ++i) {
        const QString backup = recordFiles()[i] + kBackupSuffix;
        if (const platform::SaveOutcome saved = platform::saveWholeFile(pathIn(folder, backup), files[i]);
            !saved)
            return failure(saved, backup, kept);
    }
    return {};
}

} // namespace

Presence presence(const QString& folder)
{
    qsizetype present = 0;
    for (const QString& name : recordFiles())
        present += QFileInfo::exists(pathIn(folder, name)) ? 1 : 0;
    return present == 0                                 ? Presence::None
           : present == qsizetype(recordFiles().size()) ? Presence::All
                                                        : Presence::Some;
}

QString save(const QString& folder, DrillState& state, const RecordExtras& extras,
             const CourseLines& courseLines)
{
    putListHeaders(state);
    QString error;
    const std::optional<RecordBytes> files = recordBytes(state, extras, error);
    if (!files)
        return error;

    // The record on disk becomes the backup only when it is whole. After an unfinished save its files may
    // come from two saves; the backup then still holds the record saved before, and stays.
    const std::optional<RecordBytes> onDisk =
        unfinished(folder) ? std::nullopt : readFiles(folder, {}, error);
    const bool recordWhole = onDisk && readRecord(*onDisk, state, courseLines).resumed;
    if (recordWhole) {
        if (const QString failed = writeBackup(folder, *onDisk, Kept::Record); !failed.isEmpty())
            return failed;
        return replaceRecordFiles(folder, *files, Kept::Record, Kept::Backup);
    }
    if (readSet(folder, kBackupSuffix, state, courseLines).resumed)
        return replaceRecordFiles(folder, *files, Kept::Backup, Kept::Backup);
    // No whole record anywhere, as before the first save: the new record goes into the backup first, so that
    // from then on a save cut short leaves it whole there.
    if (const QString failed = writeBackup(folder, *files, Kept::Nothing); !failed.isEmpty())
        return failed;
    return replaceRecordFiles(folder, *files, Kept::NewInBackup, Kept::NewInBackup);
}

ResumeResult resume(const QString& folder, const DrillState& current, const CourseLines& courseLines)
{
    const bool marked = unfinished(folder);
    ResumeResult newest;
    if (marked) {
        newest.error = QStringLiteral("上一次保存没有完成。");
    } else {
        newest = readSet(folder, {}, current, courseLines);
        if (newest.resumed)
            return newest;
    }
    ResumeResult backup = readSet(folder, kBackupSuffix, current, courseLines);
    if (!backup.resumed) {
        // A save cut short, or files gone, with no whole backup: no whole record was ever kept here, and the
        // learner is told so rather than refused until a save happens to complete.
        const QString missing = firstMissingFile(folder);
        if (marked || !missing.isEmpty()) {
            newest.noWholeRecord = true;
            newest.error = (marked ? QStringLiteral("上一次保存没有完成")
                                   : QStringLiteral("学习记录缺少文件 %1").arg(missing)) +
                           QStringLiteral("，也没有更早保存的完整学习记录。");
        }
        return newest;
    }
    backup.resumed->fromBackup = true;
    backup.resumed->newestError = newest.error;
    return backup;
}

QString restoreFromBackup(const QString& folder)
{
    QString error;
    const std::optional<RecordBytes> files = readFiles(folder, kBackupSuffix, error);
    if (!files)
        return error;
    return replaceRecordFiles(folder, *files, Kept::Backup, Kept::Backup);
}

} // namespace drill
