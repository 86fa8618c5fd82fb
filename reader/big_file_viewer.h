#pragma once
// The big-file viewer: pages of 60 lines from a text file far too large for the reader page, moved with
// its own scroll bar, its arrows, the mouse wheel and a jump box. It opens a file without waiting, tells a
// pipe or a device at once, and leaves every read of it (the index, made once, and each page) to a reading
// thread, which the window never waits for. It never writes the file it shows.

#include "platform/button_call.h"
#include "reader/big_file_pages.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace controls
{
class ToolWindowFrame;
class PictureScrollBar;
class PictureButton;
} // namespace controls

namespace reader
{

class BigFileReader;

class BigFileViewer : public QWidget
{
    Q_OBJECT
  public:
    explicit BigFileViewer(QWidget* parent = nullptr);
    ~BigFileViewer() override;

    /// Loads chosenPath: indexes it (or reuses its index while the file is unchanged), sets up the bar
    /// and shows the top page.
    platform::ButtonCall loadButton{QStringLiteral("loadButton"), QStringLiteral("打开文件")};
    /// Writes the test file "30000行.txt" into the program folder.
    platform::ButtonCall writeTestFileButton{QStringLiteral("writeTestFileButton"),
                                             QStringLiteral("建立一个文件")};

    /// The path the open dialog last returned ("" after a cancel).
    QString chosenPath;
    /// The file whose page is shown ("" until a file has been loaded).
    const QString& openPath() const { return openPath_; }

    controls::PictureButton* openFileButton = nullptr;
    QLabel* pathLabel = nullptr;
    QPlainTextEdit* pageText = nullptr;
    controls::PictureScrollBar* scrollBar = nullptr;
    QLabel* totalLinesLabel = nullptr;
    QLabel* currentLineLabel = nullptr;
    QLabel* jumpCaption = nullptr;
    QLineEdit* jumpBox = nullptr;

    /// Shows the file at `path`, as if it had been chosen in the open dialog; when `folder` is not empty
    /// the file must lie inside it (a document handed over from the library stays in the library).
    void openFile(const QString& path, const QString& folder = {});

    /// The top line the bar holds.
    qint64 topLine();
    /// The line count of the file shown.
    qint64 lineCount() const { return lineCount_; }
    /// The window's content layout; it ends by loading the chosen file again from its top.
    void layoutViewer();

  signals:
    /// Alt then F4: the owner unloads the window.
    void unloadRequested();
    /// A load has finished: the bar is set and the top page asked for (or the file could not be read).
    void fileLoaded(bool ok);
    /// The page for the top line `top` is shown.
    void pageShown(qint64 top);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void chooseFile();
    void loadChosenFile();
    void showLoadedFile(qint64 lineCount);
    void buildPage();
    void showPage(qint64 top, const BigFilePages::Page& page);
    void setTop(qint64 top);
    void hookWheel();
    void unhookWheel();
    void writeTestFile();

    controls::ToolWindowFrame* frame_ = nullptr;
    QWidget* pageHolder_ = nullptr;
    QWidget* outline_ = nullptr;
    BigFileReader* reader_ = nullptr;
    QString openPath_;
    /// The folder the chosen file must lie in ("" for a file chosen in the open dialog).
    QString chosenFolder_;
    /// The path being loaded, until the reading thread has indexed it.
    QString loadingPath_;
    qint64 lineCount_ = 0;
    /// A refused file is told when the learner opens it, not again at every layout.
    bool tellRefusal_ = false;
    /// Whether a read that fails in the load under way is told.
    bool tellLoadFailure_ = false;
    bool wheelHookOn_ = false;
};

} // namespace reader
