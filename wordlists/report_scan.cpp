#include "wordlists/report_scan.h"

namespace wordcount {

ReportScan::ReportScan(QObject* parent) : QObject(parent) {}

ReportScan::~ReportScan()
{
    if (!m_thread)
        return;
    m_abandon = true;
    m_thread->wait();
    delete m_thread;
}

void ReportScan::start(ReportKind kind, std::shared_ptr<const platform::RegularFile> file,
                       const std::atomic<bool>* stop)
{
    if (m_thread)
        return;
    m_kind = kind;
    m_stop = stop;
    m_abandon = false;
    m_countPosted = false;
    m_result.reset();
    m_thread = QThread::create([this, kind, file = std::move(file)] {
        ScanHooks hooks;
        // The window's stop request, or the window going away.
        hooks.stopRequested = [this] { return (m_stop && m_stop->load()) || m_abandon.load(); };
        hooks.progress = [this](qint64 distinct) {
            m_latestCount = distinct;
            if (m_countPosted.exchange(true))
                return;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_countPosted = false;
                    emit progress(m_latestCount.load());
                },
                Qt::QueuedConnection);
        };
        std::optional<ReportTexts> texts = scanFile(kind, file, hooks);
        if (!texts)
            return;
        HeldReport report;
        if (texts->left)
            report.left = std::make_shared<controls::HeldText>(std::move(*texts->left));
        if (texts->right)
            report.right = std::make_shared<controls::HeldText>(std::move(*texts->right));
        report.counter = texts->counter;
        m_result = std::move(report);
    });
    connect(m_thread, &QThread::finished, this, &ReportScan::threadEnded);
    m_thread->start();
}

void ReportScan::threadEnded()
{
    delete m_thread;
    m_thread = nullptr;
    emit finished();
}

} // namespace wordcount
