#include "reader/background_text.h"

#include "reader/page_lines.h"

namespace reader
{

BackgroundText::~BackgroundText()
{
    // A thread still running when the program ends would outlive what it uses; told to stop, it ends
    // within a line.
    cancel();
    for (const QPointer<QThread>& thread : m_started) {
        if (thread) {
            thread->wait();
            delete thread.data(); // its own deletion may never be reached once the event loop is over
        }
    }
}

void BackgroundText::start(std::shared_ptr<const platform::RegularFile> file, bool courseFile)
{
    cancel();
    auto work = std::make_shared<Work>();
    m_work = work;
    QThread* thread = QThread::create([work, file = std::move(file), courseFile] {
        const platform::FileBytes bytes = file->readAll();
        work->read = bool(bytes);
        if (!work->read)
            return;
        std::optional<DocumentText> text =
            documentTextOf(bytes.bytes, courseFile, platform::kLineDecodeBlock, &work->stop);
        if (text)
            work->blocks = PageBlocks(std::make_shared<const DocumentText>(std::move(*text)));
    });
    m_thread = thread;
    std::erase_if(m_started, [](const QPointer<QThread>& started) { return started.isNull(); });
    m_started.push_back(thread);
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
}

} // namespace reader
