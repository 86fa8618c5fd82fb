#include "speech/mixed_reader.h"

#include "platform/program_state.h"

namespace speech
{

namespace
{
// How soon a stop request ends the reading while a run is being spoken.
constexpr int kStopPollMs = 5;
} // namespace

MixedReader::MixedReader(std::function<StreamId(const SpeechRun&)> speakRun,
                         std::function<void(StreamId)> cancelRun, QObject* parent)
    : QObject(parent), m_speakRun(std::move(speakRun)), m_cancelRun(std::move(cancelRun))
{
    m_stopPoll.setInterval(kStopPollMs);
    connect(&m_stopPoll, &QTimer::timeout, this, &MixedReader::checkStopFlag);
}

void MixedReader::start(const QString& text)
{
    abandon();
    m_runs = splitIntoRuns(text);
    m_next = 0;
    m_reading = true;
    m_stopPoll.start();
    continueReading();
}

void MixedReader::abandon()
{
    m_reading = false;
    m_streamBusy = false;
    m_runStream = 0;
    m_runs.clear();
    m_stopPoll.stop();
}

void MixedReader::clearStreamBusy()
{
    m_streamBusy = false;
    continueReading();
}

void MixedReader::continueReading()
{
    while (m_reading && !m_streamBusy) {
        if (platform::program::stopReadingFlag) {
            end();
            return;
        }
        if (m_next >= m_runs.size()) {
            abandon();
            return;
        }
        const SpeechRun run = m_runs.at(m_next++);
        const bool lastRun = m_next == m_runs.size();
        // The last run is left to play on by itself: the reading is over once it is handed over.
        m_streamBusy = !lastRun;
        m_runStream = m_speakRun(run);
        if (lastRun) {
            abandon();
            return;
        }
        if (m_runStream == 0)
            m_streamBusy = false; // nothing to wait for
    }
}

void MixedReader::checkStopFlag()
{
    if (m_reading && platform::program::stopReadingFlag)
        end();
}

void MixedReader::end()
{
    // Only the reading's own speech stops; a word requested meanwhile goes on being heard.
    const StreamId own = m_runStream;
    abandon();
    if (own != 0)
        m_cancelRun(own);
}

} // namespace speech
