#pragma once
// A named pipe that tells whether anything opened it for reading. A widget that took a data file's text for
// markup would open the picture it names; opened without O_NONBLOCK, a pipe then waits for a writer for
// ever. The watch is that writer: it notes every opening for reading and lets it go at once (the reader
// then reads an empty pipe), so a test that shows the fault fails instead of hanging.

#include <QString>

#include <atomic>
#include <thread>

class PipeWatch
{
  public:
    /// Makes the pipe at path and starts watching it.
    explicit PipeWatch(const QString& path);
    /// Stops watching; the pipe stays.
    ~PipeWatch();
    PipeWatch(const PipeWatch&) = delete;
    PipeWatch& operator=(const PipeWatch&) = delete;

    bool made() const { return m_made; }
    /// Whether anything has opened the pipe for reading.
    bool wasOpened() const { return m_opened.load(); }

  private:
    bool m_made = false;
    std::atomic<bool> m_opened{false};
    std::atomic<bool> m_done{false};
    std::thread m_watcher;
};
