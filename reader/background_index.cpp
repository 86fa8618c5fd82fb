#include "reader/background_index.h"

namespace reader {

BackgroundIndex::~BackgroundIndex()
{
    cancel();
    if (m_thread)
        m_thread->wait();
}

void BackgroundIndex::start(const QString& path, std::function<void(std::optional<BigFileIndex>)> done)
{
    cancel();
    auto cancelled = std::make_shared<std::atomic<bool>>(false);
    auto result = std::make_shared<std::optional<BigFileIndex>>();
    m_cancel = cancelled;
    QThread* thread = QThread::create([path, cancelled, result] { *result = indexBigFile(path, cancelled.get()); });
    m_thread = thread;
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
