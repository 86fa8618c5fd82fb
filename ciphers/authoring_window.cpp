/*
 * Builds the authoring window from twips positions and wires its buttons. The three folder-wide
 * commands run through AuthoringBatch on another thread, while making and reading course files and
 * the test-box cipher run directly on the window's thread. Each command clears problems_ with
 * beginCommand, appends its failures, and reportProblems then shows at most eight of them in one
 * message box. Batch buttons are disabled while a run is going and re-enabled when it ends, which
 * also hands over the run's problem list. An event filter on the window handle writes each pressed
 * key's code into the caption.
 */
#include "ciphers/authoring_window.h"

#include "ciphers/authoring_batch.h"
#include "ciphers/course_authoring.h"
#include "ciphers/course_file.h"
#include "ciphers/course_line_cipher.h"
#include "controls/message_box.h"
#include "controls/plain_text.h"
#include "controls/twips_place.h"
#include "platform/key_codes.h"
#include "platform/number_text.h"
#include "platform/program_folder.h"
#include "platform/program_state.h"

#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTextEdit>
#include <QWindow>

namespace ciphers
{

namespace
{

using controls::placeTwips;

// The help file's name, shared by the two buttons that encipher it.
const QString kHelpText = QStringLiteral("使用帮助.txt");

QPushButton* button(QWidget* parent, const QString& caption, int left, int top, int width, int height)
{
    auto* result = new QPushButton(caption, parent);
    placeTwips(result, left, top, width, height);
    return result;
}

/// A separator line of the design.
void line(QWidget* parent, int x1, int y1, int x2, int y2)
{
    auto* rule = controls::plainLabel(parent);
    rule->setStyleSheet(QStringLiteral("background: rgb(128, 128, 128);"));
    placeTwips(rule, x1, y1, std::max(x2 - x1, 15), std::max(y2 - y1, 15));
}

// Built anew on each call from the program folder and the per-user writable application data
// location.
platform::ProgramFiles programFiles()
{
    return platform::ProgramFiles(platform::program::programFolder(),
                                  QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

} // namespace

AuthoringWindow::AuthoringWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AuthoringWindow"));
    setWindowTitle(QStringLiteral("化简文本"));
    // Size and position are given in twips and converted to pixels.
    resize(platform::twipsToPixels(11745), platform::twipsToPixels(7350));
    move(platform::twipsToPixels(1425), platform::twipsToPixels(2025));

    fileList = new QListWidget(this);
    placeTwips(fileList, 150, 360, 2535, 1710);
    // The working folder starts as the program folder's "new". changeFolder, at the end of the
    // constructor, fills the list from it.
    folderBox = new QLineEdit(platform::program::programFolder() + QStringLiteral("/new"), this);
    placeTwips(folderBox, 2820, 330, 5265, 375);
    changeFolderButton = button(this, QStringLiteral("改变路径"), 2820, 810, 2505, 525);
    simplifyButton = button(this, QStringLiteral("化简文本"), 2820, 1620, 2505, 495);
    startMarkBox = new QLineEdit(QStringLiteral("开始标志"), this);
    placeTwips(startMarkBox, 5490, 1140, 1305, 345);
    endMarkBox = new QLineEdit(QStringLiteral("结束标志"), this);
    placeTwips(endMarkBox, 6900, 1140, 1275, 345);
    auto* sentenceFormatPanel = new QWidget(this);
    placeTwips(sentenceFormatPanel, 8520, 1440, 2715, 855);
    numberSentencesButton = button(sentenceFormatPanel, QStringLiteral("改变句子格式 2"), 90, 90, 1815, 615);
    auto* simplifyCaption = controls::plainLabel(this, QStringLiteral("化简文本"));
    placeTwips(simplifyCaption, 8490, 1050, 1005, 285);
    line(this, 150, 2220, 8370, 2220);
    line(this, 8400, 360, 8400, 2220);
    line(this, 8580, 4470, 8580, 6720);
    plainTestBox = new QPlainTextEdit(QStringLiteral("Text2"), this);
    placeTwips(plainTestBox, 180, 2670, 4035, 885);
    cipherTestBox = new QPlainTextEdit(QStringLiteral("Text3\n"), this);
    placeTwips(cipherTestBox, 4350, 2700, 4035, 885);
    encipherTestButton = button(this, QStringLiteral("加密"), 3060, 3690, 1425, 525);
    decipherTestButton = button(this, QStringLiteral("解密"), 4590, 3690, 1425, 525);
    makeCourseFileButton = button(this, QStringLiteral("制作Crd文件（加密文件）"), 270, 4410, 4515, 465);
    readExampleButton = button(this, QStringLiteral("读取Crd文件例子"), 5040, 4440, 3285, 435);
    resultBox = new QTextEdit(this);
    resultBox->setAcceptRichText(false);
    placeTwips(resultBox, 270, 5100, 8145, 1725);
    encipherFilesButton = button(this, QStringLiteral("加密文本"), 2010, 6870, 4155, 345);
    encipherFolderHelpButton = button(this, QStringLiteral("Command9"), 6570, 6870, 1215, 360);

    batch_ = new AuthoringBatch(this);
    // The caption shows the run's progress: a file's index, or "ok" after each course file.
    connect(batch_, &AuthoringBatch::progress, this, &QWidget::setWindowTitle);
    connect(batch_, &AuthoringBatch::ended, this, &AuthoringWindow::batchEnded);
    connect(changeFolderButton, &QPushButton::clicked, this, &AuthoringWindow::changeFolder);
    connect(simplifyButton, &QPushButton::clicked, this, [this] { runOnEveryEntry(BatchCommand::Simplify); });
    connect(numberSentencesButton, &QPushButton::clicked, this,
            [this] { runOnEveryEntry(BatchCommand::NumberSentences); });
    connect(encipherFilesButton, &QPushButton::clicked, this,
            [this] { runOnEveryEntry(BatchCommand::Encipher); });
    connect(makeCourseFileButton, &QPushButton::clicked, this, [this] {
        beginCommand();
        // The help text comes from "new/" as found by pathForReading. Its enciphered text is shown
        // in the result box, or "" on failure.
        const QString help = programFiles().pathForReading(QStringLiteral("new/") + kHelpText);
        resultBox->setPlainText(cipherFile(help));
        reportProblems();
    });
    connect(encipherFolderHelpButton, &QPushButton::clicked, this, [this] {
        beginCommand();
        // This uses the help text in the working folder instead. Only the caption's "ok" shows
        // success; the enciphered text is not displayed.
        cipherFile(workingFolder() + u'/' + kHelpText);
        reportProblems();
    });
    connect(readExampleButton, &QPushButton::clicked, this, [this] {
        beginCommand();
        resultBox->setPlainText(
            decipherFile(platform::program::programFolder() + QStringLiteral("/myMiWen.crd")));
        reportProblems();
    });
    // The two test boxes treat their whole text as one line, line ends included.
    connect(encipherTestButton, &QPushButton::clicked, this, [this] {
        beginCommand();
        if (!codeListLoaded_)
            problems_.append(QStringLiteral("缺少编码表“有字ASC码.txt”，无法加密。"));
        else
            cipherTestBox->setPlainText(encryptLine(plainTestBox->toPlainText(), courseLineKey(1)));
        reportProblems();
    });
    connect(decipherTestButton, &QPushButton::clicked, this, [this] {
        // When deciphering gives nullopt, the cipher box's own text is copied across unchanged.
        // This button neither clears nor reports problems.
        plainTestBox->setPlainText(decryptLine(cipherTestBox->toPlainText(), courseLineKey(1))
                                       .value_or(cipherTestBox->toPlainText()));
    });

    // loadCodeList is tried only when no code list is held yet.
    codeListLoaded_ = !codeList().isEmpty() || loadCodeList(platform::program::programFolder());
    changeFolder();
    // Key preview: the window's own handle sees every key before the control that has the focus.
    createWinId();
    windowHandle()->installEventFilter(this);
}

QString AuthoringWindow::workingFolder() const
{
    return folderBox->text();
}

QString AuthoringWindow::listEntry(int index) const
{
    // An index outside the list has no item and gives "".
    const QListWidgetItem* item = fileList->item(index);
    return item ? item->text() : QString();
}

void AuthoringWindow::changeFolder()
{
    fileList->clear();
    const QDir folder(workingFolder());
    // Only plain files are listed, sorted by name. A folder that does not exist leaves the list
    // empty.
    fileList->addItems(folder.entryList(QDir::Files, QDir::Name));
}

bool AuthoringWindow::batchRunning() const
{
    return batch_->running();
}

void AuthoringWindow::runOnEveryEntry(BatchCommand command)
{
    beginCommand();
    // Folder, marks and file names are copied when the command starts, so editing the boxes or
    // list during a run does not change it.
    BatchJob job{command, workingFolder(), {}, startMarkBox->text(), endMarkBox->text(), programFiles()};
    for (int index = 0; index < fileList->count(); ++index)
        job.entries.append(listEntry(index));
    // The window answers meanwhile; a second run waits until this one is over.
    enableBatchCommands(false);
    batch_->start(std::move(job));
}

void AuthoringWindow::batchEnded(const QStringList& problems)
{
    enableBatchCommands(true);
    // The run's list replaces problems_ rather than adding to it.
    problems_ = problems;
    reportProblems();
}

void AuthoringWindow::enableBatchCommands(bool enabled)
{
    for (QPushButton* batchCommand : {simplifyButton, encipherFilesButton, numberSentencesButton})
        batchCommand->setEnabled(enabled);
}

QString AuthoringWindow::cipherFile(const QString& path)
{
    // Failures are appended to problems_ for the caller to report.
    const std::optional<QString> enciphered = encipherIntoCourseFolder(programFiles(), path, problems_);
    if (!enciphered)
        return {};
    setWindowTitle(QStringLiteral("ok"));
    return *enciphered;
}

QString AuthoringWindow::decipherFile(const QString& path)
{
    // readCourseFile gives nullopt only when the file cannot be read; damaged lines come back as
    // they stand.
    const std::optional<QStringList> lines = readCourseFile(path);
    if (!lines) {
        problems_.append(QStringLiteral("无法读取文件：") + QDir::toNativeSeparators(path));
        return {};
    }
    return joinFileLines(*lines);
}

void AuthoringWindow::beginCommand()
{
    problems_.clear();
}

void AuthoringWindow::reportProblems()
{
    if (problems_.isEmpty())
        return;
    // With 11 problems, the first 8 are shown, then "……共 11 处".
    QStringList shown = problems_.mid(0, 8);
    if (problems_.size() > shown.size())
        shown.append(QStringLiteral("……共 %1 处").arg(problems_.size()));
    controls::showMsg(QStringLiteral("化简文本"), shown.join(u'\n'), QStringLiteral("OK"));
}

void AuthoringWindow::closeEvent(QCloseEvent* event)
{
    // Closing only raises the stop flag. The run ends after its current file, and its end
    // re-enables the buttons.
    batch_->stop();
    QWidget::closeEvent(event);
}

// Every key shows its code in the caption, before the focused control sees it.
bool AuthoringWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses on the window's own handle change the caption. The base filter's result is
    // returned, so the key still reaches the focused control.
    if (event->type() == QEvent::KeyPress && watched == windowHandle())
        setWindowTitle(
            platform::plainNumberText(platform::vkFromQtKey(static_cast<QKeyEvent*>(event)->key())));
    return QWidget::eventFilter(watched, event);
}

} // namespace ciphers
