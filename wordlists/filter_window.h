#pragma once
// FilterWindow: the duplicate-word filter window. The learner opens a text file and lists its distinct words
// (in order of appearance or by length, with a frequency table) or its distinct Chinese characters (with a
// frequency table) in two text areas side by side.

#include "wordlists/report_scan.h"

#include <QString>
#include <QWidget>

class QLabel;

namespace controls
{
class HeldTextView;
class ToolWindowFrame;
class PictureButton;
} // namespace controls

namespace wordlists
{

class FilterSplitter;

class FilterWindow : public QWidget
{
    Q_OBJECT
  public:
    FilterWindow();

    controls::PictureButton* openButton = nullptr;               // "打开文件 "
    controls::PictureButton* wordsButton = nullptr;              // "单词 "
    controls::PictureButton* wordsInOrderButton = nullptr;       // " 单词(序) "
    controls::PictureButton* charactersButton = nullptr;         // "汉字 "
    controls::PictureButton* stopButton = nullptr;               // "停 "
    controls::PictureButton* characterFrequencyButton = nullptr; // "汉字频率 "
    controls::PictureButton* wordFrequencyButton = nullptr;      // "单词频率 "
    QLabel* distinctCaption = nullptr;
    QLabel* distinctCountLabel = nullptr;
    QLabel* pathLabel = nullptr;
    controls::HeldTextView* leftArea = nullptr;
    controls::HeldTextView* rightArea = nullptr;
    FilterSplitter* splitter = nullptr;
    QWidget* splitterGhost = nullptr;
    QWidget* outline = nullptr;
    controls::ToolWindowFrame* frame() const { return m_frame; }

    /// The chosen file; empty until one is chosen and after the open dialog is cancelled.
    QString sourceFilePath() const { return m_sourceFilePath; }
    bool scanBusyFlag() const { return m_scan.isRunning(); }
    bool scanStopFlag() const { return m_scanStopFlag; }

    /// The open button: stops a running scan and asks for a text file.
    void openFile();
    /// What the open dialog returned ("" when cancelled): the file the reports read from now on.
    void takeChosenFile(const QString& returned);
    /// A report button: starts its scan unless no file is chosen or a scan runs.
    void runReport(ReportKind kind);
    /// The stop button (the open and close buttons ask the same): a running scan ends without a report.
    void stopRequest();
    /// The close button: stops a running scan and hides the window, which keeps its file and reports.
    void closeWindow();

    /// Lays out the splitter and the two areas for the splitter's place.
    void layoutFilterPanes();

  private:
    controls::PictureButton* reportButton(ReportKind kind) const;
    void scanProgress(qint64 distinct, qint64 bytesRead);
    void scanFinished();
    void greyReportsOfOtherFiles();

    controls::ToolWindowFrame* m_frame = nullptr;
    QString m_sourceFilePath;
    bool m_scanStopFlag = false;
    ReportScan m_scan;
    /// The file the running or last scan reads, and its size when the scan began.
    QString m_scanFile;
    qint64 m_scanFileBytes = 0;
    /// The file whose report each area shows; empty when the area shows no report.
    QString m_leftReportFile;
    QString m_rightReportFile;
};

} // namespace wordlists
