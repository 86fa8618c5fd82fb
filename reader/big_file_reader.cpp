#include "reader/big_file_reader.h"

#include <QThread>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>

namespace reader
{

/// The questions the window has asked and the thread has not taken yet.
struct BigFileReader::Channel {
    std::mutex mutex;
    std::condition_variable asked;
    std::shared_ptr<const platform::RegularFile> fileToLoad;
    std::optional<qint64> pageToBuild;
    /// Counts the loads asked for; answers carry the count of the load they belong to.
    quint64 generation = 0;
    /// True from a load's asking until its answer: pages asked meanwhile belong to no known file.
    bool loading = false;
    bool quit = false;
    /// Raised when the answer being made is no longer wanted.
    std::atomic<bool> cancel{false};
};

class BigFileReader::Thread : public QThread
{
    Q_OBJECT
  public:
    explicit Thread(std::shared_ptr<Channel> channel) : m_channel(std::move(channel)) {}

  signals:
    void loaded(quint64 generation, bool ok, qint64 lineCount);
    void pageReady(quint64 generation, qint64 top, const reader::BigFilePages::Page& page);

  protected:
    void run() override
    {
        Channel& channel = *m_channel;
        // Only this thread touches the pages and their block cache.
        BigFilePages pages;
        quint64 generation = 0;
        for (;;) {
            std::shared_ptr<const platform::RegularFile> file;
            std::optional<qint64> top;
            {
                std::unique_lock lock(channel.mutex);
                channel.asked.wait(lock,
                                   [&] { return channel.quit || channel.fileToLoad || channel.pageToBuild; });
                if (channel.quit)
                    return;
                file = std::exchange(channel.fileToLoad, nullptr);
                top = std::exchange(channel.pageToBuild, std::nullopt);
                generation = channel.generation;
                channel.cancel = false;
            }
            if (file) {
                load(pages, std::move(file), generation);
            } else if (const std::optional<BigFilePages::Page> page = pages.pageAt(*top, &channel.cancel);
                       page && !channel.cancel) {
                emit pageReady(generation, *top, *page);
            }
        }
    }

  private:
    void load(BigFilePages& pages, std::shared_ptr<const platform::RegularFile> file, quint64 generation)
    {
        Channel& channel = *m_channel;
        // An unchanged file keeps its index: a resize reloads the file without reading it again.
        const bool same = pages.hasFile() && pages.index().file->sameUnchangedFile(*file);
        std::optional<BigFileIndex> index;
        if (!same) {
            index = indexBigFile(file, &channel.cancel);
            if (channel.cancel)
                return; // a newer load, or the window gone
        }
        {
            std::lock_guard lock(channel.mutex);
            if (channel.fileToLoad)
                return; // asked again meanwhile: that answer is the one wanted
            channel.loading = false;
        }
        if (!same && !index) {
            emit loaded(generation, false, 0);
            return;
        }
        // Every load starts with an empty block cache.
        pages.setIndex(same ? pages.index() : std::move(*index));
        emit loaded(generation, true, pages.lineCount());
    }

    std::shared_ptr<Channel> m_channel;
};

BigFileReader::BigFileReader(QObject* parent) : QObject(parent), m_channel(std::make_shared<Channel>())
{
    auto* thread = new Thread(m_channel);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // An answer that was on its way when a newer load was asked for is dropped.
    connect(thread, &Thread::loaded, this, [this](quint64 generation, bool ok, qint64 lineCount) {
        if (generation == m_generation)
            emit loaded(ok, lineCount);
    });
    connect(thread, &Thread::pageReady, this,
            [this](quint64 generation, qint64 top, const BigFilePages::Page& page) {
                if (generation == m_generation)
                    emit pageReady(top, page);
            });
    thread->start();
}

BigFileReader::~BigFileReader()
{
    std::lock_guard lock(m_channel->mutex);
    m_channel->quit = true;
    m_channel->cancel = true;
    m_channel->asked.notify_one();
}

void BigFileReader::load(std::shared_ptr<const platform::RegularFile> file)
{
    std::lock_guard lock(m_channel->mutex);
    m_channel->fileToLoad = std::move(file);
    m_channel->pageToBuild.reset();
    m_channel->generation = ++m_generation;
    m_channel->loading = true;
    m_channel->cancel = true;
    m_channel->asked.notify_one();
}

void BigFileReader::requestPage(qint64 top)
{
    std::lock_guard lock(m_channel->mutex);
    if (m_channel->loading)
        return;
    m_channel->pageToBuild = top;
    m_channel->cancel = true;
    m_channel->asked.notify_one();
}

} // namespace reader

#include "big_file_reader.moc"
