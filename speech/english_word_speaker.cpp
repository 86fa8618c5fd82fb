/*
 * Builds a hidden tool window driven through named buttons. speakWordButton cleans its argument
 * and stops any reading and speech. It then presses playRecordingButton for a recording found in
 * the library, or else hands the word to englishVoice. The scroll bar sets the shared voice's
 * speed.
 */
#include "speech/english_word_speaker.h"

#include "platform/program_folder.h"
#include "platform/program_state.h"
#include "platform/twips.h"
#include "speech/english_voice.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>

namespace speech
{

EnglishWordSpeaker::EnglishWordSpeaker(QWidget* parent, std::unique_ptr<PcmSink> recordingSink)
    : QWidget(parent, Qt::Tool), speedBar(new QScrollBar(Qt::Horizontal, this)),
      m_recordings(std::move(recordingSink))
{
    setWindowTitle(QStringLiteral("英文朗读"));
    setFixedSize(platform::twipsToPixels(2310), platform::twipsToPixels(765));
    speedBar->setRange(0, 300);
    speedBar->setGeometry(0, 0, width(), height() / 3);
    speakWordButton.setArgument(QStringLiteral("Read english"));

    speakWordButton.setHandler([this] { readWord(); });
    stopWordButton.setHandler([] { englishVoice().stopSpeaking(); });
    playRecordingButton.setHandler([this] { playRecording(); });
    pauseButton.setHandler([this] { pauseVoice(); });
    resumeButton.setHandler([this] { resumeVoice(); });
    connect(speedBar, &QScrollBar::valueChanged, this, [](int speed) { englishVoice().setSpeed(speed); });
    load();
}

EnglishWordSpeaker::~EnglishWordSpeaker()
{
    platform::program::englishReaderLoaded = false;
}

void EnglishWordSpeaker::load()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->geometry().width() : 0;
    // Places the window one primary-screen width plus 300 twips to the right, off that screen;
    // with no screen only the offset is used.
    move(screenWidth + platform::twipsToPixels(300), y());
    hide();
    // Without the English voice, the speed bar is left unset and englishReaderLoaded stays false.
    if (!englishVoice().registerVoice())
        return;
    speedBar->setValue(170);
    platform::program::englishReaderLoaded = true;
}

void EnglishWordSpeaker::readWord()
{
    // Blanked apostrophes are dropped only when a space is present, and the cleaned text is
    // written back as the argument.
    if (speakWordButton.argument().contains(u' '))
        speakWordButton.setArgument(speech::dropBlankApostrophes(speakWordButton.argument()));
    const QString request = speakWordButton.argument();
    if (request.isEmpty())
        return;
    // Raising stopReadingFlag ends any MixedReader reading at its next check, for every non-empty
    // request.
    platform::program::stopReadingFlag = true;
    englishVoice().stopSpeaking();
    pauseButton.setCaption(QStringLiteral("暂停"));
    // A request without ASCII letters only silences; nothing is spoken.
    if (!hasAsciiLetter(request))
        return;

    const QString word = trimBlanks(request);
    if (platform::program::realVoiceSwitch) {
        const QString found = recordingLibrary().find(word);
        // With no recording found, the path the word's recording would have is kept instead.
        m_recordedWordPath = found.isEmpty() ? recordingLibrary().expectedPath(word) : found;
        if (!found.isEmpty()) {
            playRecordingButton.press();
            return;
        }
    }
    englishVoice().speak(word);
}

void EnglishWordSpeaker::playRecording()
{
    // Closing first ends a recording still playing.
    m_recordings.close();
    m_recordings.play(m_recordedWordPath);
}

void EnglishWordSpeaker::pauseVoice()
{
    if (!englishVoice().isSpeaking())
        return;
    englishVoice().audioPause();
    pauseButton.setCaption(QStringLiteral("恢复"));
}

void EnglishWordSpeaker::resumeVoice()
{
    // A paused voice does not count as speaking, so only it is resumed.
    if (!englishVoice().isSpeaking())
        englishVoice().audioResume();
}

RecordingLibrary& EnglishWordSpeaker::recordingLibrary()
{
    // The program folder is known for certain only once the main window has loaded.
    const QString folder = platform::program::programFolder() + QStringLiteral("/trueV");
    // The library is rebuilt whenever the folder string differs from the one it was built with.
    if (!m_library || folder != m_libraryFolder) {
        m_library.emplace(folder);
        m_libraryFolder = folder;
    }
    return *m_library;
}

} // namespace speech
