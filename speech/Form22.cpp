/*
 * Hidden English reading window run through its buttons: TocmdRead2's tag holds the request, and
 * pressing it stops any reading, then plays a recorded word or speaks it with the English voice.
 * CmdZting and Command1 pause and resume the voice, the scroll bar sets its speed, and load and
 * the destructor set and clear englishReaderLoaded.
 */
#include "speech/Form22.h"

#include "platform/program_folder.h"
#include "platform/twips.h"
#include "platform/program_state.h"
#include "speech/english_voice.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>

Form22::Form22(QWidget* parent, std::unique_ptr<speech::PcmSink> recordingSink)
    : QWidget(parent, Qt::Tool)
    , SpeedChange(new QScrollBar(Qt::Horizontal, this))
    , m_recordings(std::move(recordingSink))
{
    setWindowTitle(QStringLiteral("英文朗读"));
    setFixedSize(platform::twipsToPixels(2310), platform::twipsToPixels(765));
    // Range 0 to 300; load starts it at 170, and each change goes straight to the English voice.
    SpeedChange->setRange(0, 300);
    SpeedChange->setGeometry(0, 0, width(), height() / 3);
    TocmdRead2.setTag(QStringLiteral("Read english"));

    TocmdRead2.setHandler([this] { readWord(); });
    Cmdstopspeak.setHandler([] { speech::englishVoice().stopSpeaking(); });
    CmdReadWav.setHandler([this] { playRecording(); });
    CmdZting.setHandler([this] { pauseVoice(); });
    Command1.setHandler([this] { resumeVoice(); });
    connect(SpeedChange, &QScrollBar::valueChanged, this,
            [](int speed) { speech::englishVoice().setSpeed(speed); });
    load();
}

Form22::~Form22()
{
    program::englishReaderLoaded = false;
}

void Form22::load()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->geometry().width() : 0;
    // 300 twips past the primary screen's right edge, keeping its y; with no screen, 300 twips
    // from the left.
    move(screenWidth + platform::twipsToPixels(300), y());
    hide();
    // When the voice will not register, englishReaderLoaded stays false and the speed is never set
    // to 170.
    if (!speech::englishVoice().registerVoice())
        return;
    SpeedChange->setValue(170);
    program::englishReaderLoaded = true;
}

void Form22::readWord()
{
    if (TocmdRead2.tag().contains(u' '))
        TocmdRead2.setTag(speech::dropBlankApostrophes(TocmdRead2.tag()));
    const QString request = TocmdRead2.tag();
    if (request.isEmpty())
        return;
    // Reading stops before the letter check, so a request with no ASCII letter still silences the
    // voice.
    program::stopReadingFlag = true;
    speech::englishVoice().stopSpeaking();
    CmdZting.setCaption(QStringLiteral("暂停"));
    if (!speech::hasAsciiLetter(request))
        return;

    const QString word = speech::trimBlanks(request);
    if (program::realVoiceSwitch) {
        const QString found = recordingLibrary().find(word);
        // The path is kept whether or not a recording exists; only a found file is played, in
        // place of the synthesised word.
        m_recordedWordPath = found.isEmpty() ? recordingLibrary().expectedPath(word) : found;
        if (!found.isEmpty()) {
            CmdReadWav.press();
            return;
        }
    }
    speech::englishVoice().speak(word);
}

void Form22::playRecording()
{
    // Closing first ends a recording still playing.
    m_recordings.close();
    m_recordings.play(m_recordedWordPath);
}

void Form22::pauseVoice()
{
    if (!speech::englishVoice().isSpeaking())
        return;
    speech::englishVoice().audioPause();
    CmdZting.setCaption(QStringLiteral("恢复"));
}

void Form22::resumeVoice()
{
    if (!speech::englishVoice().isSpeaking())
        speech::englishVoice().audioResume();
}

speech::RecordingLibrary& Form22::recordingLibrary()
{
    // The program folder is known for certain only once the main window has loaded.
    const QString folder = (program::appFolder.isEmpty() ? platform::appFolder() : program::appFolder)
        + QStringLiteral("/trueV");
    // Rebuilt when the folder changes, e.g. once program::appFolder is set and differs from
    // platform::appFolder().
    if (!m_library || folder != m_libraryFolder) {
        m_library.emplace(folder);
        m_libraryFolder = folder;
    }
    return *m_library;
}
