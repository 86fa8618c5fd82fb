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
    m_result.reset();
    m_thread = QThread::create([this, kind, file = std::move(file)] {
        ScanHooks hooks;
        // The window's stop request, or the window going away.
        hooks.stopRequested = [this] { return (m_stop && m_stop->load()) || m_abandon.load(); };
        hooks.progress = [this](qint64 distinct) {
            QMetaObject::invokeMethod(this, [this, distinct] { emit progress(distinct); }, Qt::QueuedConnection);
        };
        m_result = scanFile(kind, file, hooks);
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
