// Streams on a virtual clock: when a stream starts and ends, that a purge silences it and raises
// nothing late, and that pause holds it; first with a plain player, then with the real synthesiser.

#include "speech/pcm_player.h"
#include "speech/speech_output.h"
#include "virtual_clock_sink.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace speech;

namespace
{

// The player owns the sink through its unique_ptr while the fixture keeps a raw pointer to drive
// the clock; members are built in order, so the spies attach to a player that exists.
struct PlayerFixture {
    VirtualClockSink* sink = new VirtualClockSink;
    PcmPlayer player{std::unique_ptr<PcmSink>(sink)};
    QSignalSpy started{&player, &PcmPlayer::streamStarted};
    QSignalSpy ended{&player, &PcmPlayer::streamEnded};
};

const PcmFormat kFormat{1000, 1}; // 2000 bytes a second: 2 bytes a millisecond
// Returns ms * 2 bytes of one non-zero value, so 100 ms is 200 bytes.
QByteArray samplesFor(int ms)
{
    return QByteArray(ms * 2, '\x11');
}

} // namespace

TEST(PcmPlayer, StreamStartsWithItsFirstAudioAndEndsWhenAllIsPlayed)
{
    PlayerFixture f;
    const StreamId id = newStreamId();
    f.player.begin(id, kFormat);
    processEventsFor(20);
    // begin alone starts nothing: a stream starts with its first audio.
    EXPECT_EQ(f.started.count(), 0);

    f.player.append(id, samplesFor(100));
    // streamStarted is delivered through the event loop, so the test waits for it.
    EXPECT_TRUE(processEventsUntil([&] { return f.started.count() == 1; }));
    EXPECT_EQ(f.started.front().front().value<StreamId>(), id);

    f.sink->advance(100); // all played, but more may still come
    f.player.append(id, samplesFor(50));
    // finish marks that no more audio follows; the end still waits for the 50 ms just appended.
    f.player.finish(id);
    processEventsFor(20);
    EXPECT_EQ(f.ended.count(), 0);
    EXPECT_TRUE(f.player.isPlaying());

    f.sink->advance(49);
    processEventsFor(20);
    EXPECT_EQ(f.ended.count(), 0);
    // 49 ms leaves one millisecond, two bytes, unplayed; the 50th ms plays the last of it and the
    // end follows.
    f.sink->advance(1);
    EXPECT_TRUE(processEventsUntil([&] { return f.ended.count() == 1; }));
    EXPECT_EQ(f.ended.front().front().value<StreamId>(), id);
    EXPECT_FALSE(f.player.isPlaying());
    // Two appends to one stream still start it once.
    EXPECT_EQ(f.started.count(), 1);
}

TEST(PcmPlayer, StreamWithoutAudioStartsAndEndsAtOnce)
{
    PlayerFixture f;
    const StreamId id = newStreamId();
    f.player.begin(id, kFormat);
    f.player.finish(id);
    EXPECT_TRUE(processEventsUntil([&] { return f.ended.count() == 1; }));
    // With no audio at all, finish both starts and ends the stream.
    EXPECT_EQ(f.started.count(), 1);
}

TEST(PcmPlayer, PurgeSilencesAtOnceAndRaisesNothingLate)
{
    PlayerFixture f;
    const StreamId id = newStreamId();
    f.player.begin(id, kFormat);
    f.player.append(id, samplesFor(100));
    f.player.finish(id);
    f.sink->advance(100); // ended: the event is on its way
    f.player.purge();
    processEventsFor(30);
    // Even the start of the purged stream, still queued as an event, is never delivered.
    EXPECT_EQ(f.started.count(), 0);
    EXPECT_EQ(f.ended.count(), 0);

    // Audio still on its way for a purged stream is dropped; a new stream is unaffected.
    const StreamId next = newStreamId();
    f.player.begin(next, kFormat);
    // The purged stream's late audio reaches no sink.
    f.player.append(id, samplesFor(100));
    EXPECT_EQ(f.sink->pendingBytes(), 0);
    f.player.append(next, samplesFor(10));
    f.player.cancel(id); // no longer current: nothing happens
    // Only the current stream's 10 ms, 20 bytes, are queued.
    EXPECT_EQ(f.sink->pendingBytes(), 20);
    f.player.cancel(next);
    EXPECT_EQ(f.sink->pendingBytes(), 0);
    processEventsFor(30);
    EXPECT_EQ(f.started.count(), 0);
    EXPECT_EQ(f.ended.count(), 0);
}

TEST(PcmPlayer, PauseHoldsTheStreamUntilResumed)
{
    PlayerFixture f;
    const StreamId id = newStreamId();
    f.player.begin(id, kFormat);
    f.player.append(id, samplesFor(100));
    f.player.finish(id);
    f.player.pause();
    // While paused, virtual time passes without playing anything, so the stream neither ends nor
    // stops counting as playing.
    f.sink->advance(500);
    processEventsFor(20);
    EXPECT_EQ(f.ended.count(), 0);
    EXPECT_TRUE(f.player.isPlaying());
    f.player.resume();
    // After resume, 100 ms of clock plays the 100 ms the stream holds.
    f.sink->advance(100);
    EXPECT_TRUE(processEventsUntil([&] { return f.ended.count() == 1; }));
}

namespace
{

struct OutputFixture {
    VirtualClockSink* sink = new VirtualClockSink;
    // Unlike the plain player, this output synthesises through the shared engine.
    SpeechOutput output{SpeechEngine::shared(), std::unique_ptr<PcmSink>(sink)};
    QSignalSpy started{&output, &SpeechOutput::streamStarted};
    QSignalSpy ended{&output, &SpeechOutput::streamEnded};

    // Plays on the virtual clock until the stream has ended.
    bool playToEnd()
    {
        return processEventsUntil(
            [&] {
                // Each poll moves the virtual clock 200 ms, for up to 20000 ms of real waiting.
                sink->advance(200);
                return ended.count() > 0;
            },
            20000);
    }
};

} // namespace

TEST(SpeechOutput, SpeaksAStreamThatEndsWhenItsAudioIsPlayed)
{
    ASSERT_TRUE(SpeechEngine::shared().isAvailable());
    OutputFixture f;
    const StreamId id = f.output.speak("en", 175, "book");
    // A spoken request gets a non-zero stream id.
    ASSERT_NE(id, 0u);
    EXPECT_TRUE(processEventsUntil([&] { return f.started.count() == 1; }));
    EXPECT_TRUE(f.output.isSpeaking());
    ASSERT_TRUE(f.playToEnd());
    EXPECT_EQ(f.ended.front().front().value<StreamId>(), id);
    // A spoken word: well over a tenth of a second of sound, and not all silence.
    EXPECT_GT(f.sink->played().size(), SpeechEngine::shared().format().sampleRate / 5);
    // Not every byte is zero, so some sound was made.
    EXPECT_NE(f.sink->played().count('\0'), f.sink->played().size());
    EXPECT_FALSE(f.output.isSpeaking());
}

TEST(SpeechOutput, PurgeStopsSynthesisAndItsEvents)
{
    OutputFixture f;
    const QString longText = QString("This sentence goes on and on. ").repeated(200);
    f.output.speak("en", 175, longText);
    // Waits until the synthesiser has sent audio, so the purge meets a stream mid-synthesis.
    ASSERT_TRUE(processEventsUntil([&] { return !f.sink->received().isEmpty(); }));
    f.output.purge();
    EXPECT_EQ(f.sink->pendingBytes(), 0);
    const qsizetype receivedAtPurge = f.sink->received().size();
    processEventsFor(300);
    // A minute of virtual play after the purge brings no new audio and no end, so synthesis itself
    // stopped.
    f.sink->advance(60000);
    processEventsFor(50);
    EXPECT_EQ(f.sink->received().size(), receivedAtPurge);
    EXPECT_EQ(f.ended.count(), 0);
    EXPECT_FALSE(f.output.isSpeaking());
}

TEST(SpeechOutput, NewSpeechReplacesTheOldAndAMissingVoiceStillEnds)
{
    OutputFixture f;
    const StreamId first = f.output.speak("en", 175, QString("long text ").repeated(100));
    const StreamId second = f.output.speak("no-such-voice", 175, "word");
    // Stream ids increase, the later request getting the larger.
    EXPECT_GT(second, first);
    ASSERT_TRUE(f.playToEnd());
    ASSERT_EQ(f.ended.count(), 1);
    // Only the second stream ends; the replaced one is never reported.
    EXPECT_EQ(f.ended.front().front().value<StreamId>(), second);
    for (const QList<QVariant>& event : f.started)
        EXPECT_EQ(event.front().value<StreamId>(), second);
    // The sink played nothing: the first stream's audio went with it and the missing voice made
    // none.
    EXPECT_TRUE(f.sink->played().isEmpty());
}
