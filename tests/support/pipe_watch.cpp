/*
 * Makes a named pipe and, on a thread of its own, tries every 5 ms to open the writing end without
 * blocking. An open that succeeds means a reader holds the pipe, so it is noted and the end is
 * closed again, which releases the reader.
 */
#include "pipe_watch.h"

#include <QFile>

#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

PipeWatch::PipeWatch(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    // When mkfifo fails, for instance because the path already exists, no thread starts and made()
    // is false.
    m_made = ::mkfifo(name.constData(), 0600) == 0;
    if (!m_made)
        return;
    m_watcher = std::thread([this, name] {
        while (!m_done.load()) {
            // Opening the writing end without waiting works only while a reader holds the other end.
            const int writer = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (writer >= 0) {
                m_opened = true;
                ::close(writer);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
}

PipeWatch::~PipeWatch()
{
    // The thread checks the flag between tries, so join returns within about one 5 ms sleep.
    m_done = true;
    if (m_watcher.joinable())
        m_watcher.join();
}
