/*
 * Runs the authoring window's three batch commands on a QThread of their own. start builds one
 * shared Work, holding the stop flag and the problem list, and both the thread body and the
 * finished handler capture it, so it outlives whichever of them ends first. run takes job.entries
 * in order: it reads each file as code page 936, works it, writes the result through writeText and
 * appends every failure to Work::problems. When the thread finishes, the handler waits for it,
 * clears m_thread and m_work, and emits ended with the collected problems.
 */
#include "ciphers/authoring_batch.h"

#include "ciphers/course_authoring.h"
#include "platform/cp936.h"

#include <QDir>
#include <QFileInfo>

namespace ciphers
{

namespace
{

/// The lines of the folder's file `entry`; nullopt for an empty entry or, reported, an unreadable file.
std::optional<QStringList> readEntry(const QString& folder, const QString& entry, QStringList& problems)
{
    // An empty entry is skipped silently; no problem is recorded for it.
    if (entry.isEmpty())
        return std::nullopt;
    const QString input = folder + u'/' + entry;
    std::optional<QStringList> lines = platform::readCp936Lines(input);
    if (!lines) {
        problems.append(QStringLiteral("无法读取文件：") + QDir::toNativeSeparators(input));
        return std::nullopt;
    }
    // A file with lines outside code page 936 is reported and skipped, so no output is written for
    // it.
    if (const QString outside = bytesOutsideCodePage(input, *lines, QStringLiteral("处理"));
        !outside.isEmpty()) {
        problems.append(outside);
        return std::nullopt;
    }
    return lines;
}

// Writes text as it stands: its CR LF ends become the file's line ends.
void writeText(const QString& path, const QString& text, QStringList& problems)
{
    // For example, "a\r\nb\r\n" splits into "a", "b" and "". Dropping the last piece leaves the
    // two lines to write.
    QStringList lines = text.split(QStringLiteral("\r\n"));
    lines.removeLast(); // the text ends with CR LF
    const QString folder = QFileInfo(path).path();
    // A missing output subfolder, such as "new" or "dd", is reported by name, and no write is
    // tried.
    if (!QFileInfo(folder).isDir()) {
        problems.append(QStringLiteral("文件夹不存在：") + QDir::toNativeSeparators(folder));
        return;
    }
    platform::Cp936WriteError error;
    if (platform::writeCp936Lines(path, lines, &error))
        return;
    problems.append(platform::cp936WriteFailureText(QDir::toNativeSeparators(path), error));
}

} // namespace

std::optional<QString> encipherIntoCourseFolder(const platform::ProgramFiles& programFiles,
                                                const QString& path, QStringList& problems)
{
    // For example, "a.txt" becomes "a.crd", placed under "new/ok/". A refused place is reported
    // with its reason.
    const QString name = courseFileName(QFileInfo(path).fileName());
    const platform::WritePlace place = programFiles.pathForWriting(QStringLiteral("new/ok/") + name);
    if (!place) {
        problems.append(QStringLiteral("%1 没有写入：%2。").arg(name, place.problem));
        return std::nullopt;
    }
    const CourseFileResult result = writeCourseFile(path, place.path);
    // writeCourseFile can fill enciphered and still set a message. Any message counts as failure
    // here, so the text is dropped.
    if (!result.ok()) {
        problems.append(result.message);
        return std::nullopt;
    }
    return result.enciphered;
}

// A QThread must not be destroyed while it runs, so the destructor raises the flag and waits for
// the file at hand before m_thread goes.
AuthoringBatch::~AuthoringBatch()
{
    stop();
    if (m_thread)
        m_thread->wait();
}

void AuthoringBatch::start(BatchJob job)
{
    // m_thread stays set until the finished handler resets it, so a start made after the thread
    // ends but before that handler runs is also ignored.
    if (running())
        return;
    auto work = std::make_shared<Work>();
    m_work = work;
    // The job is moved into the thread body, and the Work is shared with it by shared_ptr.
    m_thread.reset(QThread::create([this, job = std::move(job), work] { run(job, *work); }));
    // The receiver lives on the window's thread, so this handler is queued and runs there, not on
    // the worker.
    connect(m_thread.get(), &QThread::finished, this, [this, work] {
        // Emitted just before the thread ends; it has ended once wait() returns.
        m_thread->wait();
        m_thread.reset();
        m_work.reset();
        emit ended(work->problems);
    });
    m_thread->start();
}

void AuthoringBatch::stop()
{
    // Only the flag is set. run sees it before the next entry. With no run under way, nothing
    // happens.
    if (m_work)
        m_work->stop = true;
}

// On the run's thread: progress() is queued to the window, which outlives the run.
void AuthoringBatch::run(const BatchJob& job, Work& work)
{
    // The stop flag is tested before each entry, never in the middle of one.
    for (int index = 0; index < job.entries.size() && !work.stop; ++index) {
        const QString& entry = job.entries[index];
        switch (job.command) {
        case BatchCommand::Simplify:
            if (const std::optional<QStringList> lines = readEntry(job.folder, entry, work.problems)) {
                const QString text = simplifyText(joinFileLines(*lines), job.startMark, job.endMark);
                // The CR LF added here is the one writeText drops, so each file gets exactly the
                // section's own lines.
                writeText(job.folder + QStringLiteral("/new/") + entry, text + QStringLiteral("\r\n"),
                          work.problems);
                // The caption changes only for files that were read, so a skipped entry leaves the
                // previous index shown.
                emit progress(QString::number(index));
            }
            break;
        case BatchCommand::NumberSentences:
            if (const std::optional<QStringList> lines = readEntry(job.folder, entry, work.problems)) {
                // joinFileLines already ends with CR LF, as writeText expects.
                writeText(job.folder + QStringLiteral("/dd/") + entry,
                          joinFileLines(numberSentenceLines(*lines)), work.problems);
                emit progress(QString::number(index));
            }
            break;
        case BatchCommand::Encipher:
            // The index is shown before the work, and "ok" after a success. For file 3 the caption
            // reads "3", then "ok".
            emit progress(QString::number(index));
            if (encipherIntoCourseFolder(job.programFiles, job.folder + u'/' + entry, work.problems))
                emit progress(QStringLiteral("ok"));
            break;
        }
    }
}

} // namespace ciphers
