#pragma once
// Listens to what the test sound server's null sink plays, through its monitor, with parec. Shared by every
// test that checks what was heard.

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QtGlobal>
#include <functional>

class MonitorRecorder
{
  public:
    static constexpr int kRate = 16000;

    /// Starts listening; false when the sound server or parec is not there.
    bool start()
    {
        m_parec.start("parec", {"--device=nul.monitor", "--format=s16le", "--rate=16000", "--channels=1",
                                "--latency-msec=20", "--raw"});
        return m_parec.waitForStarted(3000) && m_parec.waitForReadyRead(3000);
    }

    ~MonitorRecorder()
    {
        m_parec.kill();
        m_parec.waitForFinished(3000);
    }

    /// Forgets what was heard so far, including what still waits in the pipe. While the sink is idle the
    /// server suspends it and its monitor sends nothing; when it is not yet suspended, silence piles up.
    void discard()
    {
        m_parec.readAll();
        for (int chunk = 0; chunk < 100 && m_parec.waitForReadyRead(1); ++chunk)
            m_parec.readAll();
    }

    /// The loudest sample heard over the next ms milliseconds (0 to 32767), letting events run meanwhile.
    int loudestOver(int ms);

    /// Whether a sample louder than `level` is heard before limitMs has passed, letting events run meanwhile;
    /// it answers as soon as one is, so a sound that comes late on a loaded machine is still heard.
    bool hears(int level, int limitMs);

    /// Whether ms milliseconds in a row stay at or below `level` before limitMs has passed: a sound heard has
    /// ended.
    bool quietFor(int level, int ms, int limitMs);

    /// The loudest sample of each stretch of stretchMs heard from now until done() holds (checked between
    /// stretches) or limitMs has passed, letting events run meanwhile.
    QList<int> loudnessUntil(const std::function<bool()>& done, int limitMs, int stretchMs = 50);

  private:
    /// Reads the monitor until `found` is true of one sample (true) or the limit passes (false).
    bool listenUntil(const std::function<bool(qint16)>& found, int limitMs);

    QProcess m_parec;
};
