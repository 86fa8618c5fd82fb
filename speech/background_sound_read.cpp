#include "speech/background_sound_read.h"

#include <QThread>

namespace speech
{

BackgroundSoundRead::BackgroundSoundRead(Handler handler, QObject* parent)
    : QObject(parent), m_handler(std::move(handler))
{
}

BackgroundSoundRead::~BackgroundSoundRead()
{
    // Not waited for: a long mp3 takes seconds to decode. The thread holds its own share of the work and
    // deletes itself once the read is over.
    cancel();
}

void BackgroundSoundRead::start(const QString& path)
{
    auto work = std::make_shared<SoundRead>();
    m_work = work;
    QThread* thread = QThread::create([work, path] { work->sound = readSoundFile(path, &work->refusal); });
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    connect(thread, &QThread::finished, this, [this, work] {
        if (work != m_work)
            return;
        m_work.reset();
        m_handler(std::move(*work));
    });
    thread->start();
}

void BackgroundSoundRead::cancel()
{
    m_work.reset();
}

} // namespace speech
