// The recorder window opens a chosen sound file without waiting for it: a 200 MB wave file and a long mp3
// are read while a timer on the window goes on firing, a second choice wins over the first, and a window
// closed while its file is read goes at once.

#include "controls/picture_button.h"
#include "platform/program_state.h"
#include "speech/sound_file.h"
#include "speech/sound_recorder_window.h"

#include "build_paths.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <sndfile.h>

#include <memory>

namespace
{

constexpr int kWaveRate = 44100;
constexpr qint64 kWaveFrames = qint64(kWaveRate) * 1200; // 20 minutes of stereo: 211 MB

// A silent MPEG-1 layer III frame, 128 kbit/s at 44.1 kHz: its header and zeros (no bits for any sample).
QByteArray silentMp3Frame()
{
    QByteArray frame(417, '\0');
    frame[0] = char(0xFF);
    frame[1] = char(0xFB);
    frame[2] = char(0x90);
    frame[3] = char(0x00);
    return frame;
}

class RecorderOpeningTest : public ::testing::Test
{
  protected:
    static void SetUpTestSuite()
    {
        folder = new QTemporaryDir;
        wave = folder->filePath("long.wav");
        SF_INFO info{};
        info.samplerate = kWaveRate;
        info.channels = 2;
        info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
        SNDFILE* file = sf_open(QFile::encodeName(wave).constData(), SFM_WRITE, &info);
        ASSERT_TRUE(file);
        std::vector<short> block(2 * kWaveRate);
        for (size_t i = 0; i < block.size(); ++i)
            block[i] = short(i % 2000); // not silence, so nothing can skip it
        for (qint64 written = 0; written < kWaveFrames; written += kWaveRate)
            ASSERT_EQ(sf_writef_short(file, block.data(), kWaveRate), kWaveRate);
        sf_close(file);

        // Six minutes of mp3, decoded to 60 MB.
        mp3 = folder->filePath("long.mp3");
        QFile out(mp3);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        ASSERT_TRUE(out.write(silentMp3Frame().repeated(13000)) > 0);
        out.close();

        shortWave = folder->filePath("short.wav");
        speech::SoundData sound{{11025, 1}, QByteArray(22050, '\1'), SF_FORMAT_WAV | SF_FORMAT_PCM_16};
        ASSERT_TRUE(speech::writeSoundFile(shortWave, sound));
    }
    static void TearDownTestSuite() { delete folder; }

    // A recording goes into the buffer of a program folder of the test's own, holding the shipped template.
    void SetUp() override
    {
        ASSERT_TRUE(QFile::copy(build_paths::programFolder() + QStringLiteral("/11.wav"),
                                programFolder.filePath(QStringLiteral("11.wav"))));
        platform::program::appFolder = programFolder.path();
        window = std::make_unique<speech::SoundRecorderWindow>(
            [this](const QString&, const QString&, const QString&) { return choices.takeFirst(); });
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    bool waitUntilOpened()
    {
        return QTest::qWaitFor([&] { return !window->logic().openingFile(); }, 60000);
    }

    void TearDown() override
    {
        window.reset();
        platform::program::appFolder.clear();
    }

    static inline QTemporaryDir* folder = nullptr;
    static inline QString wave, mp3, shortWave;
    QTemporaryDir programFolder;
    QStringList choices;
    std::unique_ptr<speech::SoundRecorderWindow> window;
};

// How long the window's thread kept a timer on the window waiting, from start to the end of the opening.
struct FrameProbe {
    explicit FrameProbe(QWidget* window) : timer(window)
    {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            longestMs = qMax(longestMs, sinceTick.restart());
            ++ticks;
        });
        sinceTick.start();
        timer.start(10);
    }
    QTimer timer;
    QElapsedTimer sinceTick;
    qint64 longestMs = 0;
    int ticks = 0;
};

} // namespace

TEST_F(RecorderOpeningTest, LargeFilesOpenWhileTheWindowAnswers)
{
    const struct {
        QString* path;
        qint64 lengthMs;
    } cases[] = {{&wave, kWaveFrames * 1000 / kWaveRate}, {&mp3, 13000 * 1152 * 1000LL / 44100}};
    for (const auto& [path, lengthMs] : cases) {
        SCOPED_TRACE(path->toStdString());
        choices = {*path};
        FrameProbe probe(window.get());
        QTest::mouseClick(window->openButton, Qt::LeftButton, {}, QPoint(10, 10));
        // What needs the sound waits for it; the window shows that it is busy.
        ASSERT_TRUE(window->logic().openingFile());
        EXPECT_FALSE(window->positionSlider->isEnabled());
        EXPECT_EQ(window->cursor().shape(), Qt::BusyCursor);
        QTest::mouseClick(window->listenButton, Qt::LeftButton, {}, QPoint(10, 10));
        EXPECT_EQ(window->statusLabel->text(), "准备就绪...") << "no playing before the sound is there";
        const int ticksBefore = probe.ticks;
        ASSERT_TRUE(waitUntilOpened());
        EXPECT_GE(probe.ticks - ticksBefore, 2) << "the timer fired while the file was read";
        std::printf("%s: longest frame while opening %lld ms over %d ticks\n",
                    qPrintable(path->section('/', -1)), probe.longestMs, probe.ticks - ticksBefore);

        EXPECT_EQ(window->statusLabel->text(), "准备就绪...");
        EXPECT_EQ(window->fileNameLabel->text(), *path);
        EXPECT_NEAR(window->positionSlider->maximum(), lengthMs, 30);
        EXPECT_TRUE(window->positionSlider->isEnabled());
        EXPECT_EQ(window->logic().timerInterval(), 0) << "nothing plays";
        EXPECT_EQ(window->cursor().shape(), Qt::ArrowCursor);
    }
}

TEST_F(RecorderOpeningTest, ASecondChoiceWinsOverTheFirst)
{
    // The first read ends before the second, and is dropped: it is never shown.
    choices = {shortWave, wave};
    QStringList shown;
    QObject::connect(&window->logic(), &speech::RecorderLogic::viewChanged,
                     [&] { shown << window->fileNameLabel->text(); });
    QTest::mouseClick(window->openButton, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseClick(window->openButton, Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_TRUE(waitUntilOpened());
    EXPECT_EQ(window->fileNameLabel->text(), wave);
    EXPECT_FALSE(shown.contains(shortWave));

    // Recording drops a file still being read.
    choices = {wave};
    QTest::mouseClick(window->openButton, Qt::LeftButton, {}, QPoint(10, 10));
    window->logic().record();
    EXPECT_FALSE(window->logic().openingFile());
    QTest::qWait(1000);
    EXPECT_FALSE(window->logic().openedFileMode()) << "the late read did not take the recorder back";
}

TEST_F(RecorderOpeningTest, AWindowClosedWhileItsFileIsReadGoesAtOnce)
{
    QElapsedTimer clock;
    clock.start();
    const std::optional<speech::SoundData> read = speech::readSoundFile(wave);
    const qint64 readMs = clock.elapsed();
    ASSERT_TRUE(read);

    choices = {wave};
    QTest::mouseClick(window->openButton, Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_TRUE(window->logic().openingFile());
    clock.restart();
    window.reset();
    const qint64 closeMs = clock.elapsed();
    std::printf("closed mid-read in %lld ms; the read takes %lld ms\n", closeMs, readMs);
    EXPECT_LT(closeMs * 4, readMs);
    // The read goes on to its end on its own thread, and nothing is left waiting for it.
    QTest::qWait(int(readMs) * 3);
}
