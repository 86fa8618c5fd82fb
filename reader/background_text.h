#pragma once
// Makes a document's held text on a thread of its own, so that a long lesson never stops the window
// while its page already shows its first lines.

#include "platform/regular_file.h"
#include "reader/page_blocks.h"

#include <QString>
#include <QObject>
#include <QPointer>
#include <QThread>
#include <atomic>
#include <memory>
#include <optional>
#include <vector>

namespace reader
{

class BackgroundText : public QObject
{
    Q_OBJECT

  public:
    using QObject::QObject;
    ~BackgroundText() override;

    /// Starts reading the opened document `file` and making its held text, cancelling the one made
    /// before.
    void start(std::shared_ptr<const platform::RegularFile> file, bool courseFile);
    /// Drops the text being made; ready() is not emitted for it.
    void cancel();
    /// Waits for the text being made, when there is one, and emits ready() for it now.
    void finish();
    bool busy() const { return m_thread != nullptr; }

  signals:
    /// The held text is made, and cut into the page's blocks; blocks without a text when the document
    /// does not read as text. Not emitted when the document could not be read again.
    void ready(const reader::PageBlocks& blocks);

  private:
    struct Work {
        std::atomic<bool> stop{false};
        bool read = false;
        PageBlocks blocks;
    };

    void deliver();

    QPointer<QThread> m_thread;
    std::vector<QPointer<QThread>> m_started;
    std::shared_ptr<Work> m_work;
};

} // namespace reader
