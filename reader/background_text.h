#pragma once
// Makes a document's held text on a thread of its own, so that a long lesson never stops the window
// while its page already shows its first lines.

#include "platform/regular_file.h"
#include "reader/page_blocks.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QThread>
#include <atomic>
#include <memory>
#include <optional>

namespace reader
{

class BackgroundText : public QObject
{
    Q_OBJECT

  public:
    using QObject::QObject;
    /// Drops the text being made without waiting for its thread.
    ~BackgroundText() override;

    /// Starts reading the opened document `file` and making its held text, cancelling the one made
    /// before.
    void start(std::shared_ptr<const platform::RegularFile> file, bool courseFile);
    /// Drops the text being made; ready() is not emitted for it.
    void cancel();
    /// Waits for the text being made, when there is one, and emits ready() for it now.
    void finish();
    /// A text is being made and not yet delivered.
    bool busy() const { return m_work != nullptr; }

  signals:
    /// The held text is made, and cut into the page's blocks; blocks without a text when the document
    /// does not read as text. Not emitted when the document could not be read again.
    void ready(const reader::PageBlocks& blocks);
    /// The work on a text not cancelled is over, after ready() when it was read.
    void ended();

  private:
    struct Work {
        std::atomic<bool> stop{false};
        bool read = false;
        PageBlocks blocks;
    };

    void deliver();

    QPointer<QThread> m_thread;
    std::shared_ptr<Work> m_work;
};

} // namespace reader
