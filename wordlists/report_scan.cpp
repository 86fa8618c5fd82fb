#include "wordlists/report_scan.h"

#include <QThread>
#include <atomic>

namespace wordlists
{

/// Holds everything the scan uses, so the scan needs nothing of the window while it runs.
class ReportScan::Thread : public QThread
{
    Q_OBJECT
  public:
    Thread(ReportKind kind, std::shared_ptr<const platform::RegularFile> file)
        : m_kind(kind), m_file(std::move(file))
    {
    }

    std::atomic<bool> stop{false};
    /// Set while progress is on its way to the window's thread; the latest is read when it arrives.
    std::atomic<bool> progressPosted{false};
    std::atomic<qint64> latestCount{0};
    std::atomic<qint64> latestBytes{0};
    /// Written by the thread before it finishes.
    std::optional<HeldReport> result;

  signals:
    void progressMade();

  protected:
    void run() override
    {
        ScanHooks hooks;
        hooks.stopRequested = [this] { return stop.load(); };
        const auto post = [this] {
            if (!progressPosted.exchange(true))
                emit progressMade();
        };
        hooks.progress = [this, post](qint64 distinct) {
            latestCount = distinct;
            post();
        };
        hooks.bytesRead = [this, post](qint64 bytes) {
            latestBytes = bytes;
            post();
        };
        std::optional<ReportTexts> texts = scanFile(m_kind, std::move(m_file), hooks);
        if (!texts)
            return;
        HeldReport report;
        if (texts->left)
            report.left = std::make_shared<platform::HeldText>(std::move(*texts->left));
        if (texts->right)
            report.right = std::make_shared<platform::HeldText>(std::move(*texts->right));
        report.counter = texts->counter;
        result = std::move(report);
    }

  private:
    const ReportKind m_kind;
    std::shared_ptr<const platform::RegularFile> m_file;
};

ReportScan::ReportScan(QObject* parent) : QObject(parent) {}

ReportScan::~ReportScan()
{
    stop();
}

void ReportScan::start(ReportKind kind, std::shared_ptr<const platform::RegularFile> file)
{
    if (m_thread)
        return;
    m_kind = kind;
    m_result.reset();
    auto* thread = new Thread(kind, std::move(file));
    m_thread = thread;
    connect(thread, &Thread::progressMade, this, [this, thread] {
        if (thread != m_thread)
            return;
        thread->progressPosted = false;
        emit progress(thread->latestCount.load(), thread->latestBytes.load());
    });
    // Before the thread's deletion, which is asked for by the same signal.
    connect(thread, &QThread::finished, this, [this, thread] {
        m_result = std::move(thread->result);
        m_thread = nullptr;
        emit finished();
    });
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}

void ReportScan::stop()
{
    if (m_thread)
        m_thread->stop = true;
}

} // namespace wordlists

#include "report_scan.moc"
