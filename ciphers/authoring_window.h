#pragma once
// The authoring window: prepares course texts from the text files of one working folder. It cuts a
// marked section out of each file and tags its heads (into "new"), numbers quoted sentence lists (into
// "dd"), enciphers files into course files (into the program folder's "new\ok"), shows an example
// course file deciphered, and offers two boxes to try the line cipher. Its caption shows its progress.

#include <QStringList>
#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;

namespace ciphers
{

class AuthoringBatch;
enum class BatchCommand;

class AuthoringWindow : public QWidget
{
    Q_OBJECT
  public:
    explicit AuthoringWindow(QWidget* parent = nullptr);

    QListWidget* fileList = nullptr;
    QLineEdit* folderBox = nullptr;
    QLineEdit* startMarkBox = nullptr;
    QLineEdit* endMarkBox = nullptr;
    QPlainTextEdit* plainTestBox = nullptr;
    QPlainTextEdit* cipherTestBox = nullptr;
    QTextEdit* resultBox = nullptr;
    QPushButton* changeFolderButton = nullptr;       // 改变路径
    QPushButton* simplifyButton = nullptr;           // 化简文本
    QPushButton* encipherTestButton = nullptr;       // 加密
    QPushButton* decipherTestButton = nullptr;       // 解密
    QPushButton* makeCourseFileButton = nullptr;     // 制作Crd文件（加密文件）
    QPushButton* readExampleButton = nullptr;        // 读取Crd文件例子
    QPushButton* encipherFilesButton = nullptr;      // 加密文本
    QPushButton* encipherFolderHelpButton = nullptr; // the working folder's help text
    QPushButton* numberSentencesButton = nullptr;    // 改变句子格式 2

    /// The file list's folder becomes folderBox's text.
    void changeFolder();
    /// Enciphers the file at path into "new\ok" of the program folder, named after that file, and
    /// returns the enciphered text; a failure is reported and gives "".
    QString cipherFile(const QString& path);
    /// The plain text of the course file at path, every line followed by CR LF.
    QString decipherFile(const QString& path);

    /// What went wrong in the last command, "" when nothing did (also shown to the user).
    const QStringList& problems() const { return problems_; }
    /// A command over the working folder's files is under way; it runs apart from the window, which
    /// shows its progress in the caption, and stops after the file at hand when the window closes.
    bool batchRunning() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    QString workingFolder() const;
    QString listEntry(int index) const;
    void runOnEveryEntry(BatchCommand command);
    void batchEnded(const QStringList& problems);
    void enableBatchCommands(bool enabled);
    void beginCommand();
    void reportProblems();

    QStringList problems_;
    bool codeListLoaded_ = false;
    AuthoringBatch* batch_ = nullptr;
};

} // namespace ciphers
