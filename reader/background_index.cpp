#include "reader/background_index.h"

#include <QThread>

namespace reader
{

BackgroundIndex::~BackgroundIndex()
{
    // Not waited for: the thread holds nothing of this object, finishes the piece it is reading, and ends.
    cancel();
}

void BackgroundIndex::start(const QString& path, std::function<void(std::optional<BigFileIndex>)> done)
{
    cancel();
    auto cancelled = std::make_shared<std::atomic<bool>>(false);
    auto result = std::make_shared<std::optional<BigFileIndex>>();
    m_cancel = cancelled;
    QThread* thread =
        QThread::create([path, cancelled, result] { *result = indexBigFile(path, cancelled.get()); });
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    connect(thread, &QThread::finished, this, [this, cancelled, result, done = std::move(done)] {
        if (cancelled->load())
            return;
        m_cancel.reset();
        done(std::move(*result));
    });
    thread->start();
}

void BackgroundIndex::cancel()
{
    if (m_cancel)
        m_cancel->store(true);
    m_cancel.reset();
}

} // namespace reader
