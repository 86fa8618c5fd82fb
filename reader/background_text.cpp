#include "reader/background_text.h"

#include "reader/page_lines.h"

namespace reader
{

BackgroundText::~BackgroundText()
{
    // Not waited for: a lesson on a slow share can take long to read. The thread holds its own share of
    // the work and of the opened file, ends within a few thousand lines of being told, and deletes itself.
    cancel();
}

void BackgroundText::start(std::shared_ptr<const platform::RegularFile> file, bool courseFile)
{
    cancel();
    auto work = std::make_shared<Work>();
    m_work = work;
    QThread* thread = QThread::create([work, file = std::move(file), courseFile] {
        std::optional<PageBlocks> blocks = readDocumentBlocks(*file, courseFile, &work->stop);
        work->read = blocks.has_value();
        if (blocks)
            work->blocks = std::move(*blocks);
    });
    m_thread = thread;
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    connect(thread, &QThread::finished, this, [this, work] {
        if (work == m_work)
            deliver();
    });
    thread->start();
}

void BackgroundText::cancel()
{
    // The thread owns a share of its work and deletes itself once done.
    if (m_work)
        m_work->stop = true;
    m_work.reset();
    m_thread = nullptr;
}

void BackgroundText::finish()
{
    if (!m_work)
        return;
    if (m_thread)
        m_thread->wait();
    deliver();
}

void BackgroundText::deliver()
{
    const std::shared_ptr<Work> work = std::exchange(m_work, nullptr);
    m_thread = nullptr;
    if (work->read)
        emit ready(work->blocks);
    emit ended();
}

} // namespace reader
