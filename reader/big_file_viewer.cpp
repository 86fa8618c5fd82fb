/*
 * A tool window that shows a large text file page by page. A chosen file is opened on the window's
 * own thread and handed to a BigFileReader, which indexes it and builds pages on its own thread;
 * loaded() fills in the line count and the scroll bar's range, and then moves the top to the first
 * page. Every move of the bar goes through buildPage(), which asks for the page at the new top,
 * and showPage() shows an answer only while the bar still stands at that top. The file chosen last
 * and its folder are kept in statics, so a viewer made again opens them at its first layout.
 */
#include "reader/big_file_viewer.h"

#include "controls/message_box.h"
#include "controls/picture_button.h"
#include "controls/picture_scroll_bar.h"
#include "controls/plain_text.h"
#include "controls/refusal_message.h"
#include "controls/tool_window_frame.h"
#include "controls/twips_place.h"
#include "controls/widget_look.h"
#include "platform/guarded_steps.h"
#include "platform/number_text.h"
#include "platform/program_folder.h"
#include "platform/program_state.h"
#include "platform/whole_file_save.h"
#include "reader/big_file_reader.h"
#include "reader/text_file_dialog.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QWheelEvent>
#include <utility>

namespace reader
{

namespace
{

using controls::placeTwips;
using controls::songFont;
using platform::pixelsToTwips;

// The chosen path outlives an unload: a viewer loaded again opens the file chosen last at its first layout.
QString lastChosenPath;
// The folder the chosen path was opened with, kept beside it for the same reason.
QString lastChosenFolder;

// A grey label placed in twips at left and top, sized to its text, for the lines below the page.
QLabel* bottomLabel(QWidget* parent, const QString& text, int left, int top)
{
    auto* label = controls::plainLabel(parent, text);
    label->setStyleSheet(QStringLiteral("color: rgb(64, 64, 64); background: transparent;"));
    label->adjustSize();
    placeTwips(label, left, top);
    return label;
}

/// The outline around the content box.
class OutlineShape : public QWidget
{
  public:
    using QWidget::QWidget;

  protected:
    // The rectangle is shrunk by one pixel on the right and bottom so that its far edges fall
    // inside the widget.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(QColor(192, 192, 255));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

} // namespace

// The window is sized in twips, 9885 by 7095.
BigFileViewer::BigFileViewer(QWidget* parent) : QWidget(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("BigFileViewer"));
    resize(platform::twipsToPixels(9885), platform::twipsToPixels(7095));
    frame_ = new controls::ToolWindowFrame(this);
    setWindowTitle(QStringLiteral("快速打开大文件"));
    frame_->titleLabel()->setText(windowTitle());
    frame_->titleLabel()->adjustSize();

    openFileButton = new controls::PictureButton(this);
    openFileButton->setCaption(QStringLiteral("打 开 "));
    openFileButton->setCaptionFont(songFont(9.75));
    openFileButton->setCaptionColour(QColor(64, 64, 64));
    placeTwips(openFileButton, 270, 510, 1290, 345);

    pathLabel = controls::plainLabel(this, QStringLiteral("File Path :"));
    pathLabel->setFont(songFont(10.5));
    pathLabel->setStyleSheet(QStringLiteral("color: rgb(192, 192, 192); background: transparent;"));
    pathLabel->adjustSize();
    placeTwips(pathLabel, 1770, 630);

    outline_ = new OutlineShape(this);
    pageHolder_ = new QWidget(this);
    pageHolder_->setAutoFillBackground(true);
    QPalette grey = pageHolder_->palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    pageHolder_->setPalette(grey);
    pageText = new QPlainTextEdit(pageHolder_);
    pageText->setReadOnly(true);
    pageText->setLineWrapMode(QPlainTextEdit::NoWrap);
    pageText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pageText->setFont(songFont(10.5));
    pageText->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    scrollBar = new controls::PictureScrollBar(pageHolder_);
    scrollBar->resize(platform::twipsToPixels(225), scrollBar->height());
    // The filter on the bar catches its focus changes, which switch the application-wide wheel
    // hook on and off in eventFilter().
    scrollBar->installEventFilter(this);

    totalLinesLabel = bottomLabel(this, QStringLiteral("总共：0 行"), 240, 6630);
    currentLineLabel = bottomLabel(this, QStringLiteral("当前：0 行"), 2670, 6660);
    jumpCaption = bottomLabel(this, QStringLiteral("跳转到："), 5520, 6660);
    jumpBox = new QLineEdit(QStringLiteral("0"), this);
    jumpBox->setFrame(false);
    jumpBox->setFont(songFont(10.5));
    jumpBox->setStyleSheet(QStringLiteral("background: rgb(255, 224, 192); color: rgb(192, 64, 0);"));
    placeTwips(jumpBox, 6240, 6630, 1965, 210);
    jumpBox->setFixedHeight(std::max(jumpBox->height(), jumpBox->fontMetrics().height() + 2));

    reader_ = new BigFileReader(this);
    // A failed load is told at most once: std::exchange reads the flag and clears it in one step.
    connect(reader_, &BigFileReader::loaded, this, [this](bool ok, qint64 lineCount) {
        if (ok) {
            showLoadedFile(lineCount);
            return;
        }
        // Opened, but a read failed: told as a file that cannot be read, when its opening was told.
        if (std::exchange(tellLoadFailure_, false))
            controls::tellRefusal(platform::FileRefusal::Unreadable);
        emit fileLoaded(false);
    });
    connect(reader_, &BigFileReader::pageReady, this, &BigFileViewer::showPage);

    loadButton.setHandler([this] { loadChosenFile(); });
    writeTestFileButton.setHandler([this] { writeTestFile(); });
    connect(openFileButton, &controls::PictureButton::clicked, this, &BigFileViewer::chooseFile);
    connect(scrollBar, &controls::PictureScrollBar::scrolled, this, &BigFileViewer::buildPage);
    connect(scrollBar, &controls::PictureScrollBar::valueSet, this, &BigFileViewer::buildPage);
    connect(scrollBar, &controls::PictureScrollBar::upArrowClicked, this, [this] {
        // lineCount_ is the count from the last successful load, and it bounds all three targets
        // below.
        if (const auto target = BigFilePages::upTarget(topLine(), lineCount_))
            setTop(*target);
    });
    connect(scrollBar, &controls::PictureScrollBar::downArrowClicked, this, [this] {
        if (const auto target = BigFilePages::downTarget(topLine(), lineCount_))
            setTop(*target);
    });
    // Each edit of the box moves the page at once; text with a dot, or a number outside 1 to
    // lineCount_ - 1, leaves the top where it is.
    connect(jumpBox, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (const auto target = BigFilePages::jumpTarget(text, lineCount_))
            setTop(*target);
    });

    connect(frame_->minimiseButton(), &controls::PictureButton::clicked, this, &QWidget::showMinimized);
    connect(frame_->closeButton(), &controls::PictureButton::clicked, this, &QWidget::hide);
    connect(frame_, &controls::ToolWindowFrame::unloadRequested, this, &BigFileViewer::unloadRequested);
    // The path and folder from a viewer unloaded earlier; layoutViewer() presses the load button,
    // which opens them.
    chosenPath = lastChosenPath;
    chosenFolder_ = lastChosenFolder;
    frame_->setContentLayout([this] { layoutViewer(); });
    frame_->placeAtLoad();
}

// The paths go back to the statics, so the next viewer starts from them.
BigFileViewer::~BigFileViewer()
{
    lastChosenPath = chosenPath;
    lastChosenFolder = chosenFolder_;
    // The application-wide filter must go with the window, or later events would be sent to a
    // destroyed object.
    unhookWheel();
    // The reading thread is told to stop as its reader goes with this window; nothing waits for it.
}

qint64 BigFileViewer::topLine()
{
    return scrollBar->value();
}

void BigFileViewer::setTop(qint64 top)
{
    // The bar takes only values from 0 to its maximum and builds the page through valueSet.
    scrollBar->setValue(top);
}

void BigFileViewer::chooseFile()
{
    const QString path = openTextFileDialog(this, platform::program::programFolder());
    // A cancelled dialog leaves an empty path, which loadChosenFile() skips.
    chosenPath = path;
    if (!path.isEmpty())
        openFile(path);
}

void BigFileViewer::openFile(const QString& path, const QString& folder)
{
    chosenPath = path;
    chosenFolder_ = folder;
    // Refusals are told only while this press runs, so the silent reloads from layoutViewer()
    // never show a message.
    tellRefusal_ = true;
    loadButton.press();
    tellRefusal_ = false;
    pathLabel->setText(chosenPath);
    pathLabel->adjustSize();
}

void BigFileViewer::loadChosenFile()
{
    if (chosenPath.isEmpty())
        return;
    // The bar stays hidden until showLoadedFile() shows it again, so no page is asked for while
    // the file loads.
    scrollBar->hide();
    // Opened here, where opening never waits: a pipe or a device is told at once, and the reading thread
    // reads this very opening, whatever the name comes to stand for meanwhile.
    auto file =
        std::make_shared<const platform::RegularFile>(chosenPath, platform::kNoSizeCeiling, chosenFolder_);
    if (!*file) {
        if (tellRefusal_)
            controls::tellRefusal(file->refusal());
        emit fileLoaded(false);
        return;
    }
    loadingPath_ = chosenPath;
    // A read failure found later on the reading thread is told only when this opening's refusal
    // would have been told.
    tellLoadFailure_ = tellRefusal_;
    reader_->load(std::move(file));
}

void BigFileViewer::showLoadedFile(qint64 lineCount)
{
    // lineCount_ is stored before the steps, because the arrow and jump targets read it.
    lineCount_ = lineCount;
    platform::runGuardedSteps(
        [&] {
            totalLinesLabel->setText(QStringLiteral("总共：") + platform::plainNumberText(lineCount_) +
                                     QStringLiteral(" 行"));
            totalLinesLabel->adjustSize();
        },
        [&] {
            scrollBar->show();
            scrollBar->setMaximum(lineCount_);
        },
        [&] {
            // openPath_ is set before the moves, so buildPage() asks for the new file's pages; the
            // last move leaves the top at 0, the first page.
            openPath_ = loadingPath_;
            setTop(1);
            setTop(0);
        });
    emit fileLoaded(true);
}

void BigFileViewer::buildPage()
{
    // The current-line label follows every move, even with no file open.
    const qint64 top = topLine();
    currentLineLabel->setText(QStringLiteral("当前：") + platform::plainNumberText(top) +
                              QStringLiteral(" 行"));
    currentLineLabel->adjustSize();
    if (!openPath_.isEmpty())
        reader_->requestPage(top);
}

void BigFileViewer::showPage(qint64 top, const BigFilePages::Page& page)
{
    // A page the bar has already moved away from is not worth showing.
    if (top != topLine())
        return;
    // Caret Start goes to position 1, just past the blank that indents the first line, or to 0
    // when the text is empty.
    platform::runGuarded([&] {
        pageText->setPlainText(page.text);
        QTextCursor caret = pageText->textCursor();
        if (page.caret == BigFilePages::Caret::LastLine) {
            // The start of the last line's text, not the blanks that pad the page after it: the page
            // shows its last lines from their start.
            caret.movePosition(QTextCursor::End);
            caret.movePosition(QTextCursor::StartOfBlock);
            caret.movePosition(QTextCursor::NextCharacter);
        } else {
            caret.setPosition(std::min(1, int(page.text.size())));
        }
        pageText->setTextCursor(caret);
    });
    emit pageShown(top);
}

void BigFileViewer::layoutViewer()
{
    if (isMinimized())
        return;
    // The open button's left edge serves as the margin on all sides; the page begins 200 twips
    // below the button.
    const int m = pixelsToTwips(openFileButton->x());
    const int t = pixelsToTwips(openFileButton->y()) + pixelsToTwips(openFileButton->height()) + 200;
    // For example, with the initial 9885-twip width and a 270-twip margin, the page box is 9345
    // twips wide.
    const int width = pixelsToTwips(this->width()) - 2 * m;
    // For example, with the initial 7095-twip height, t = 510 + 345 + 200 = 1055, and the page is
    // 7095 - 1055 - 270 - 150 = 5620 twips high.
    const int height = pixelsToTwips(this->height()) - t - m - 150;
    const int barWidth = pixelsToTwips(scrollBar->width());
    platform::runGuardedSteps(
        [&] { placeTwips(pageHolder_, m, t, width, height); },
        [&] {
            // The bar sits inside the grey holder, along its right edge, at full height.
            placeTwips(scrollBar, width - barWidth, 0, barWidth, height);
            scrollBar->setHeightInTwips(height);
        },
        [&] { placeTwips(pageText, -40, -40, width - barWidth + 70, height + 60); },
        [&] {
            placeTwips(outline_, m - 10, t - 20, width + 10, height + 30);
            // Lowered below its siblings, the outline shows only as the border that sticks out
            // around the holder.
            outline_->lower();
        },
        [&] {
            // The bottom labels keep their x and move with the window's height; the jump box sits
            // 30 twips above its caption.
            const int labelTop =
                pixelsToTwips(this->height()) - pixelsToTwips(totalLinesLabel->height()) - 90;
            placeTwips(totalLinesLabel, pixelsToTwips(totalLinesLabel->x()), labelTop);
            placeTwips(currentLineLabel, pixelsToTwips(currentLineLabel->x()),
                       pixelsToTwips(this->height()) - pixelsToTwips(currentLineLabel->height()) - 90);
            placeTwips(jumpCaption, pixelsToTwips(jumpCaption->x()), labelTop);
            placeTwips(jumpBox, pixelsToTwips(jumpBox->x()), labelTop - 30);
        },
        [&] { frame_->layoutFrame(); }, [&] { loadButton.press(); });
}

// The wheel moves the page one line a notch while the scroll bar has the focus, wherever the pointer is
// over the window.
bool BigFileViewer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == scrollBar) {
        if (event->type() == QEvent::FocusIn) {
            // The flag is set first, because hookWheel() installs the filter only while it is on.
            wheelHookOn_ = true;
            hookWheel();
        } else if (event->type() == QEvent::FocusOut) {
            unhookWheel();
            wheelHookOn_ = false;
        }
    }
    // With the hook on, this filter sees every widget's events; a wheel over this window or any of
    // its children is taken here, while a wheel elsewhere passes on.
    if (event->type() == QEvent::Wheel && wheelHookOn_) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && (widget == this || isAncestorOf(widget))) {
            const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
            // A positive delta, a notch away from the user, moves the top up one line.
            if (delta != 0)
                setTop(BigFilePages::wheelTarget(topLine(), delta));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void BigFileViewer::hookWheel()
{
    if (wheelHookOn_)
        qApp->installEventFilter(this);
}

void BigFileViewer::unhookWheel()
{
    // Removing a filter that is not installed does nothing, so this is also called from the
    // destructor without a check.
    qApp->removeEventFilter(this);
}

void BigFileViewer::writeTestFile()
{
    const QString name = QStringLiteral("30000行.txt");
    const platform::WritePlace place =
        platform::ProgramFiles(platform::program::programFolder(),
                               QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
            .pathForWriting(name);
    QString problem;
    if (!place) {
        problem = QStringLiteral("%1 没有保存：%2。").arg(name, place.problem);
    } else if (const platform::SaveOutcome saved =
                   platform::saveWholeFile(place.path, bigFileTestText().toLatin1());
               !saved) {
        problem = platform::saveFailureText(name, saved);
    }
    if (!problem.isEmpty()) {
        // The message is indented and wrapped in CR LF.
        const QString text = QStringLiteral("\r\n    ") + problem + QStringLiteral("  \r\n");
        controls::showMsg(QStringLiteral("系统提示!"), text, QStringLiteral("OK"));
    }
}

} // namespace reader
