#pragma once
// One report of the filter window running on a thread of its own, so the window stays responsive over a
// file of any size. The report's texts are cut into held lines there too, so the window only swaps them in.
// Progress and the end reach the window's thread as signals. The window going away never waits for the
// thread: it is told to stop, finishes the piece it is reading, and deletes itself.

#include "platform/held_text.h"
#include "wordlists/filter_reports.h"

#include <QObject>
#include <optional>

namespace wordlists
{

/// A finished report as the window shows it; an area without text keeps what it shows.
struct HeldReport {
    platform::SharedHeldText left;  // the left text area
    platform::SharedHeldText right; // the right text area
    QString counter;                // the distinct count's label
};

class ReportScan : public QObject
{
    Q_OBJECT
  public:
    explicit ReportScan(QObject* parent = nullptr);
    /// Stops a running scan without waiting for its thread.
    ~ReportScan() override;

    /// Starts the report over the opened file. Does nothing while a scan runs.
    void start(ReportKind kind, std::shared_ptr<const platform::RegularFile> file);
    /// Ends a running scan early, without a report; it runs on until its thread has finished the piece it
    /// is reading.
    void stop();
    bool isRunning() const { return m_thread != nullptr; }

    /// The finished scan's report; nullopt when it was stopped or the file could not be read.
    const std::optional<HeldReport>& result() const { return m_result; }
    ReportKind kind() const { return m_kind; }

  signals:
    /// The number of distinct items found so far, a multiple of 10, and the bytes of the file read so far:
    /// the latest when the window's thread comes to them, so a scan sends no more of them than the window
    /// can show.
    void progress(qint64 distinct, qint64 bytesRead);
    /// The scan has ended; result() holds its report.
    void finished();

  private:
    class Thread;
    /// The running scan's thread; it deletes itself only after telling this it has ended.
    Thread* m_thread = nullptr;
    ReportKind m_kind = ReportKind::Words;
    std::optional<HeldReport> m_result;
};

} // namespace wordlists
