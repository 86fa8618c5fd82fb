#pragma once
// The mixed reading: a text's runs (see splitIntoRuns) spoken one after another, each by its voice,
// the next run only after the previous run's speech has ended.

#include "speech/pcm_sink.h"
#include "speech/speech_runs.h"

#include <QObject>
#include <QTimer>
#include <functional>

namespace speech
{

class MixedReader : public QObject
{
    Q_OBJECT
  public:
    /// speakRun hands a run to its voice and returns its stream id, or 0 when no speech starts (the
    /// run then counts as spoken); cancelRun silences that stream if it is still being spoken.
    MixedReader(std::function<StreamId(const SpeechRun&)> speakRun, std::function<void(StreamId)> cancelRun,
                QObject* parent = nullptr);

    /// Reads the text in place of any reading under way, which is dropped and never goes on.
    void start(const QString& text);
    /// Drops the reading under way without touching the speech.
    void abandon();
    bool isReading() const { return m_reading; }

    /// True from handing a run (not the last) to a voice until that speech ends or is cut off.
    bool streamBusy() const { return m_streamBusy; }
    /// The run's speech ended or was cut off: the reading goes on with its next run.
    void clearStreamBusy();

  private:
    void continueReading();
    void checkStopFlag();
    void end();

    std::function<StreamId(const SpeechRun&)> m_speakRun;
    std::function<void(StreamId)> m_cancelRun;
    QList<SpeechRun> m_runs;
    qsizetype m_next = 0;
    StreamId m_runStream = 0;
    bool m_reading = false;
    bool m_streamBusy = false;
    QTimer m_stopPoll;
};

} // namespace speech
