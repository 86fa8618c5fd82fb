#pragma once
// Reads and decodes a whole sound file on a thread of its own, so that a long sound never stops the window.

#include "speech/sound_file.h"

#include <QObject>
#include <functional>
#include <memory>

namespace speech
{

struct SoundRead {
    std::optional<SoundData> sound;
    platform::FileRefusal refusal = platform::FileRefusal::None;
};

class BackgroundSoundRead : public QObject
{
    Q_OBJECT
  public:
    using Handler = std::function<void(SoundRead&&)>;

    /// The handler runs on this object's thread with each read that was not cancelled.
    explicit BackgroundSoundRead(Handler handler, QObject* parent = nullptr);
    /// Drops the read under way without waiting for its thread.
    ~BackgroundSoundRead() override;

    /// Starts reading the file, cancelling the read before.
    void start(const QString& path);
    /// Drops the read under way; the handler does not run for it.
    void cancel();

  private:
    Handler m_handler;
    std::shared_ptr<SoundRead> m_work;
};

} // namespace speech
