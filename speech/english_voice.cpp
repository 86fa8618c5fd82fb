/*
 * Wraps a SpeechOutput with the English voice name and a speed kept from 0 to 300. Each speak
 * converts that speed through englishSpeedToWordsPerMinute. englishVoice() builds one instance on
 * first use and deletes it in a post routine.
 */
#include "speech/english_voice.h"

#include "speech/speech_rate.h"
#include "speech/voice_names.h"

#include <QCoreApplication>
#include <algorithm>

namespace speech
{

EnglishVoice::EnglishVoice(SpeechEngine& engine, std::unique_ptr<PcmSink> sink, QObject* parent)
    : QObject(parent), m_engine(engine), m_output(engine, std::move(sink))
{
}

bool EnglishVoice::registerVoice() const
{
    return m_engine.isAvailable() && m_engine.voiceNames().contains(kEnglishVoiceName);
}

void EnglishVoice::speak(const QString& text)
{
    m_output.speak(kEnglishVoiceName, englishSpeedToWordsPerMinute(m_speed), text);
}

void EnglishVoice::stopSpeaking()
{
    m_output.purge();
}

void EnglishVoice::audioPause()
{
    m_output.pause();
}

void EnglishVoice::audioResume()
{
    m_output.resume();
}

bool EnglishVoice::isSpeaking() const
{
    // The pause is ruled out here, so the word speaker's resume button acts only on a paused
    // voice.
    return m_output.isSpeaking() && !m_output.isPaused();
}

void EnglishVoice::setSpeed(int speed)
{
    // For example, 350 becomes 300 and -5 becomes 0.
    m_speed = std::clamp(speed, 0, 300);
}

EnglishVoice& englishVoice()
{
    static EnglishVoice* voice = nullptr;
    if (!voice) {
        voice = new EnglishVoice(SpeechEngine::shared());
        // Registered after the engine's own routine, so it goes first at the end.
        qAddPostRoutine([] {
            delete voice;
            voice = nullptr;
        });
    }
    return *voice;
}

} // namespace speech
