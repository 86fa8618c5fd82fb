/*
 * Runs the hidden speech tool window: a voice list and a format list, plus buttons whose handlers
 * speak a word, read mixed text, stop, pause, resume, apply the rate and load the lists. All
 * speech goes through one SpeechOutput; a mixed reading goes through m_reader, which speaks each
 * run through speakRun and cancels streams through the output. m_currentVoice follows the voice
 * list's selection, and m_rate follows speechRate only when applyRateButton is pressed.
 */
#include "speech/voice_service.h"

#include "platform/guarded_steps.h"
#include "platform/program_state.h"
#include "platform/twips.h"
#include "speech/audio_formats.h"
#include "speech/speech_rate.h"
#include "speech/voice_names.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace speech
{

namespace
{

// Added after the synthesiser's voices but not to m_voiceNames, so selecting it leaves
// m_currentVoice unchanged.
const QString kNoVoiceEntry = QStringLiteral("English TTS");
// If the format list has no entry of this name, findText gives -1 and nothing is selected.
const QString kFirstFormat = QStringLiteral("SAFT8kHz8BitMono");

// A speak request says nothing while the learner has switched reading aloud off.
bool readingAloudOff()
{
    return platform::program::readAloudSwitch == QStringLiteral("no");
}

} // namespace

VoiceService::VoiceService(QWidget* parent, std::unique_ptr<PcmSink> sink)
    : QWidget(parent, Qt::Tool), voiceBox(new QComboBox(this)), formatBox(new QComboBox(this)),
      m_voice(SpeechEngine::shared(), std::move(sink)),
      m_reader([this](const SpeechRun& run) { return speakRun(run); },
               [this](StreamId id) { m_voice.cancel(id); })
{
    setWindowTitle(QStringLiteral("朗读中文"));
    setFixedSize(platform::twipsToPixels(2175), platform::twipsToPixels(705));
    voiceBox->setGeometry(0, 0, width() / 2, height() / 2);
    formatBox->setGeometry(width() / 2, 0, width() / 2, height() / 2);
    speakButton.setArgument(QStringLiteral("China"));
    readMixedButton.setArgument(QStringLiteral("中国很大。China is large."));

    speakButton.setHandler([this] { readHiddenText(); });
    readMixedButton.setHandler([this] { readMixedText(); });
    stopButton.setHandler([this] { stopSpeaking(); });
    pauseButton.setHandler([this] { m_voice.pause(); });
    resumeButton.setHandler([this] { m_voice.resume(); });
    // Each speak uses m_rate, so a new speechRate takes effect only after this handler runs.
    applyRateButton.setHandler([this] { m_rate = std::clamp(platform::program::speechRate, -10, 10); });
    loadButton.setHandler([this] {
        // Each list is filled in its own runGuarded call.
        platform::runGuarded([this] { fillVoiceList(); });
        platform::runGuarded([this] { fillFormatList(); });
    });
    connect(voiceBox, &QComboBox::currentIndexChanged, this, [this] { makeSelectedVoiceCurrent(); });

    connect(&m_voice, &SpeechOutput::streamStarted, this, [this] { setWindowTitle(QStringLiteral("开始")); });
    connect(&m_voice, &SpeechOutput::streamEnded, this, [this] {
        setWindowTitle(QStringLiteral("读完"));
        // Marks the reader's stream as no longer busy once the output reports its end.
        m_reader.clearStreamBusy();
    });
    load();
}

VoiceService::~VoiceService() = default;

void VoiceService::load()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->geometry().width() : 0;
    // Places the window 600 twips past the primary screen's right edge, or at 600 twips when there
    // is no screen, then hides it and fills the lists.
    move(screenWidth + platform::twipsToPixels(600), y());
    hide();
    loadButton.press();
}

void VoiceService::fillVoiceList()
{
    m_voiceNames = SpeechEngine::shared().voiceNames();
    {
        // The list starts with nothing selected, as when the Chinese voice is missing.
        const QSignalBlocker quiet(voiceBox);
        voiceBox->clear();
        voiceBox->addItems(m_voiceNames);
        voiceBox->addItem(kNoVoiceEntry);
        voiceBox->setCurrentIndex(-1);
    }
    const int chinese = int(m_voiceNames.indexOf(kChineseVoiceName));
    if (chinese >= 0)
        voiceBox->setCurrentIndex(chinese);
}

void VoiceService::fillFormatList()
{
    formatBox->clear();
    for (const AudioFormatEntry& format : speechAudioFormats())
        formatBox->addItem(format.name, format.type);
    formatBox->setCurrentIndex(formatBox->findText(kFirstFormat));
}

void VoiceService::makeSelectedVoiceCurrent()
{
    const int index = voiceBox->currentIndex();
    // Skips -1 and the index of kNoVoiceEntry, which equals the size of m_voiceNames.
    if (index >= 0 && index < m_voiceNames.size())
        m_currentVoice = m_voiceNames.at(index);
}

bool VoiceService::selectVoiceByName(const QString& name)
{
    if (voiceBox->currentText() == name)
        return true;
    const int found = voiceBox->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // An unknown name leaves the selection as it was.
    if (found >= 0)
        voiceBox->setCurrentIndex(found);
    // Not installed: the voice selected last goes on speaking, if there is one.
    const int index = voiceBox->currentIndex();
    if (index < 0 || index >= m_voiceNames.size())
        return false;
    m_currentVoice = m_voiceNames.at(index);
    return true;
}

StreamId VoiceService::speakWithVoice(const QString& name, const QString& text)
{
    // 0 means no stream, the same as SpeechOutput::speak returns when nothing starts.
    if (readingAloudOff() || !selectVoiceByName(name) || text.isEmpty())
        return 0;
    // A paused voice would otherwise keep the new text to itself.
    m_voice.resume();
    // m_rate 0 gives 175 words per minute, -10 gives 80, 10 gives 450, -2 gives 156.
    return m_voice.speak(m_currentVoice, chineseRateToWordsPerMinute(m_rate), text);
}

StreamId VoiceService::speakRun(const SpeechRun& run)
{
    return speakWithVoice(run.voice == RunVoice::Chinese ? kChineseVoiceName : kEnglishVoiceName, run.text);
}

void VoiceService::readHiddenText()
{
    // The same checks as speakWithVoice come first, so the flag is not set when nothing would be
    // spoken.
    if (readingAloudOff() || !selectVoiceByName(speech::kChineseVoiceName) ||
        speakButton.argument().isEmpty())
        return;
    // The word ends a mixed reading; the reading stops only its own speech, so the word is heard.
    platform::program::stopReadingFlag = true;
    m_reader.clearStreamBusy();
    speakWithVoice(speech::kChineseVoiceName, speakButton.argument());
}

void VoiceService::readMixedText()
{
    platform::program::stopReadingFlag = false;
    // The old reading and its speech go first, so a new reading, or whitespace-only text, leaves
    // nothing of the old one playing.
    m_reader.abandon();
    m_voice.purge();
    const QString text = readMixedButton.argument();
    if (text.trimmed().isEmpty())
        return;
    m_reader.start(text + QStringLiteral("  "));
}

void VoiceService::stopSpeaking()
{
    // A purged stream raises no more events, so streamEnded never clears the reader's busy mark;
    // it is cleared here instead.
    m_voice.purge();
    m_reader.clearStreamBusy();
}

} // namespace speech
