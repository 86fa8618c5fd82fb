#pragma once
// The authoring window's commands over every file of its working folder, run on a thread of their own so
// that a large folder never stops the window. Each file is read, worked and written whole before the next;
// a stop ends the run after the file at hand, so no output is ever left half written.

#include "platform/program_folder.h"

#include <QObject>
#include <QStringList>
#include <QThread>
#include <atomic>
#include <memory>
#include <optional>

namespace ciphers
{

enum class BatchCommand {
    /// Cuts the marked section out of each file and tags its heads, into "new".
    Simplify,
    /// Numbers each file's quoted sentence lists, into "dd".
    NumberSentences,
    /// Enciphers each file into a course file in the program folder's "new\ok".
    Encipher
};

struct BatchJob {
    BatchCommand command = BatchCommand::Simplify;
    QString folder;
    /// The names of the files to work, in order.
    QStringList entries;
    /// Simplify's section marks.
    QString startMark;
    QString endMark;
    platform::ProgramFiles programFiles = platform::ProgramFiles::current();
};

/// Enciphers the file at path into "new\ok" of the program folder, named after that file: the enciphered
/// text, or nullopt with the reason appended to problems.
std::optional<QString> encipherIntoCourseFolder(const platform::ProgramFiles& programFiles,
                                                const QString& path, QStringList& problems);

class AuthoringBatch : public QObject
{
    Q_OBJECT

  public:
    using QObject::QObject;
    /// Stops the run and waits only for the file at hand.
    ~AuthoringBatch() override;

    /// Starts working through the job's files; nothing when a run is under way.
    void start(BatchJob job);
    /// Ends the run after the file at hand, without waiting for it.
    void stop();
    bool running() const { return m_thread != nullptr; }

  signals:
    /// The caption that tells how far the run is: a file's place in the list, or "ok" after a course file.
    void progress(const QString& caption);
    /// The run is over, stopped or not; problems says what went wrong in it.
    void ended(const QStringList& problems);

  private:
    struct Work {
        std::atomic<bool> stop{false};
        QStringList problems;
    };

    void run(const BatchJob& job, Work& work);

    std::unique_ptr<QThread> m_thread;
    std::shared_ptr<Work> m_work;
};

} // namespace ciphers
