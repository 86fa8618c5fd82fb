#pragma once
// Makes a document's held text on a thread of its own, so that a long lesson never stops the window
// while its page already shows its first lines.

#include "reader/document_text.h"

#include <QByteArray>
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

    /// Starts making the held text of a document's bytes, cancelling the one made before.
    void start(QByteArray bytes, bool courseFile);
    /// Drops the text being made; ready() is not emitted for it.
    void cancel();
    /// Waits for the text being made, when there is one, and emits ready() for it now.
    void finish();
    bool busy() const { return m_thread != nullptr; }

  signals:
    /// The held text is made; null when the document does not read as text.
    void ready(std::shared_ptr<const reader::DocumentText> text);

  private:
    struct Work {
        std::atomic<bool> stop{false};
        std::optional<DocumentText> text;
    };

    void deliver();

    QPointer<QThread> m_thread;
    std::vector<QPointer<QThread>> m_started;
    std::shared_ptr<Work> m_work;
};

} // namespace reader
