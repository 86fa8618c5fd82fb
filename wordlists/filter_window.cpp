/*
 * Builds the filter window: a row of report buttons, a path label and a count label above two text
 * areas divided by a FilterSplitter. Choosing a file only records its path. Each report button
 * opens that path and hands the opening to m_scan, whose progress and finished signals fill the
 * count label and the areas. m_scanStopFlag, raised by stop, open and close, keeps counts or
 * reports that arrive after a stop out of the window. Each area remembers the file its report came
 * from, so a report of another file is shown grey.
 */
#include "wordlists/filter_window.h"

#include "controls/file_dialog.h"
#include "controls/held_text_view.h"
#include "controls/picture_button.h"
#include "controls/plain_text.h"
#include "controls/refusal_message.h"
#include "controls/tool_window_frame.h"
#include "controls/twips_place.h"
#include "controls/widget_look.h"
#include "platform/program_folder.h"
#include "platform/program_state.h"
#include "platform/twips.h"
#include "wordlists/filter_splitter.h"

#include <QFileDialog>
#include <QLabel>

#include <algorithm>
#include <utility>

namespace wordlists
{

using controls::placeTwips;
using controls::songFont;
using platform::twipsToPixels;
namespace
{

// All layout numbers here are twips, turned into pixels by twipsToPixels or placeTwips.
constexpr int kDesignHeightTwips = 7470;
// The content frame around both text areas; the window is as wide as the frame with equal margins.
constexpr int kFrameLeft = 450;
constexpr int kFrameTop = 1410;
constexpr int kFrameWidth = 8955;
constexpr int kFrameHeight = 5595;
constexpr int kSplitterDesignLeft = 4590;
constexpr int kButtonTop = 570;
constexpr int kButtonHeight = 420;
constexpr int kInfoTop = 1095;
constexpr int kInfoHeight = 270;

// Also the path label's whole text while no file is chosen.
const QString kPathCaption = QStringLiteral("文件路径:");
const QColor kReportText(Qt::black);
// Text colour of an area whose report came from a file other than the chosen one.
const QColor kOtherFileText(150, 150, 150);

// A caption in 9-point Song, its text colour set through the palette's WindowText role.
QLabel* label(QWidget* parent, const QString& text, const QColor& colour)
{
    auto* caption = controls::plainLabel(parent, text);
    caption->setFont(songFont(9));
    QPalette palette = caption->palette();
    palette.setColor(QPalette::WindowText, colour);
    caption->setPalette(palette);
    return caption;
}

// A report can run to millions of lines: the areas lay out only the lines they show.
controls::HeldTextView* textArea(QWidget* parent)
{
    auto* area = new controls::HeldTextView(parent);
    area->setFrameShape(QFrame::NoFrame);
    area->setFont(songFont(10.5));
    area->setLineWrap(false);
    QPalette palette = area->palette();
    palette.setColor(QPalette::Base, QColor(240, 240, 240));
    palette.setColor(QPalette::Text, kReportText);
    area->setPalette(palette);
    return area;
}

QString askForTextFile(QWidget* owner)
{
    QFileDialog dialog(owner, QStringLiteral("打开文件"));
    // Qt's own dialog, the same on every desktop; top-most like its owner, or the owner would cover it.
    controls::prepareFileDialog(dialog);
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint, owner->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(QStringLiteral("文本文件(*.txt)"));
    const QString programFolder = platform::program::programFolder();
    // Starts in the folder of the last chosen file, or in the program folder's txtFile before any
    // file was chosen.
    dialog.setDirectory(platform::program::lastDialogFolder.isEmpty()
                            ? programFolder + QStringLiteral("/txtFile")
                            : platform::program::lastDialogFolder);
    // Cancelling gives an empty string, which takeChosenFile treats as no file chosen.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

// The counter while a scan runs: the distinct items found so far and the share of the file read, which moves
// on through a stretch of the file that brings no new item.
QString scanProgressText(qint64 distinct, qint64 bytesRead, qint64 fileBytes)
{
    // The share is in tenths of a percent, capped at 1000, and 0 for an empty file so nothing
    // divides by zero. For example, 120 items after 1048576 of 3145728 bytes give 333 and the text
    // "120 (33.3%)".
    const qint64 permille = fileBytes > 0 ? std::min<qint64>(1000, bytesRead * 1000 / fileBytes) : 0;
    return QStringLiteral("%1 (%2.%3%)").arg(distinct).arg(permille / 10).arg(permille % 10);
}

QString trimBlanks(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    // Only U+0020 blanks are stripped from the ends, not tabs or other whitespace: "  a.txt "
    // becomes "a.txt".
    while (first < last && text[first] == u' ')
        ++first;
    while (last > first && text[last - 1] == u' ')
        --last;
    return text.mid(first, last - first);
}

} // namespace

FilterWindow::FilterWindow()
{
    setObjectName(QStringLiteral("FilterWindow"));
    setWindowTitle(QStringLiteral("过滤重复词"));
    // The window is the frame plus a 450-twip margin on each side, 9855 twips wide.
    resize(twipsToPixels(2 * kFrameLeft + kFrameWidth), twipsToPixels(kDesignHeightTwips));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(244, 247, 255));
    setPalette(palette);
    setAutoFillBackground(true);

    controls::FrameVariant variant;
    variant.maximiseButtons = false;
    variant.altF4Closes = false;
    m_frame = new controls::ToolWindowFrame(this, variant);
    m_frame->titleLabel()->setText(QStringLiteral("过滤重复词"));
    m_frame->titleLabel()->adjustSize();
    connect(m_frame->minimiseButton(), &controls::PictureButton::clicked, this, &QWidget::showMinimized);
    // The close button and the frame's unload request both go through closeWindow, so a running
    // scan is stopped before the window hides.
    connect(m_frame->closeButton(), &controls::PictureButton::clicked, this, &FilterWindow::closeWindow);
    connect(m_frame, &controls::ToolWindowFrame::unloadRequested, this, &FilterWindow::closeWindow);

    // One row of buttons; orange rims behind the four that are used most.
    struct ButtonSpec {
        controls::PictureButton** button;
        QString caption;
        int width;
        bool rimmed;
    };
    const ButtonSpec row[] = {
        {&openButton, QStringLiteral("打开文件 "), 1260, false},
        {&wordsButton, QStringLiteral("单词 "), 900, true},
        {&wordsInOrderButton, QStringLiteral(" 单词(序) "), 1260, true},
        {&charactersButton, QStringLiteral("汉字 "), 900, true},
        {&stopButton, QStringLiteral("停 "), 720, true},
        {&characterFrequencyButton, QStringLiteral("汉字频率 "), 1260, false},
        {&wordFrequencyButton, QStringLiteral("单词频率 "), 1260, false},
    };
    int left = kFrameLeft;
    for (const ButtonSpec& planned : row) {
        if (planned.rimmed) {
            // The rim is made before its button, so the button, a later sibling, lies over it and
            // only an orange border 30 twips wide shows around it.
            auto* rim = new QWidget(this);
            rim->setAttribute(Qt::WA_StyledBackground);
            rim->setStyleSheet(QStringLiteral("border: 2px solid rgb(255, 128, 0); border-radius: 3px;"));
            placeTwips(rim, left - 30, kButtonTop - 30, planned.width + 60, kButtonHeight + 60);
        }
        auto* button = new controls::PictureButton(this);
        button->setCaptionFont(songFont(10.5));
        button->setCaptionColour(QColor(32, 32, 96));
        button->setCaption(planned.caption);
        placeTwips(button, left, kButtonTop, planned.width, kButtonHeight);
        // Lit by its click, plain again once the focus moves on.
        connect(button, &controls::PictureButton::focusLost, button, [button] { button->setLitState(0); });
        *planned.button = button;
        // Buttons follow each other with 90 twips between them: the first starts at 450, the
        // second at 450 + 1260 + 90 = 1800.
        left += planned.width + 90;
    }
    connect(openButton, &controls::PictureButton::clicked, this, &FilterWindow::openFile);
    connect(wordsButton, &controls::PictureButton::clicked, this, [this] { runReport(ReportKind::Words); });
    connect(wordsInOrderButton, &controls::PictureButton::clicked, this,
            [this] { runReport(ReportKind::WordsByLength); });
    connect(wordFrequencyButton, &controls::PictureButton::clicked, this,
            [this] { runReport(ReportKind::WordFrequency); });
    connect(charactersButton, &controls::PictureButton::clicked, this,
            [this] { runReport(ReportKind::Characters); });
    connect(characterFrequencyButton, &controls::PictureButton::clicked, this,
            [this] { runReport(ReportKind::CharacterFrequency); });
    connect(stopButton, &controls::PictureButton::clicked, this, &FilterWindow::stopRequest);

    pathLabel = label(this, kPathCaption, QColor(64, 64, 64));
    placeTwips(pathLabel, kFrameLeft, kInfoTop, 6600, kInfoHeight);
    distinctCaption = label(this, QStringLiteral("不重复的:"), QColor(128, 128, 128));
    placeTwips(distinctCaption, 7260, kInfoTop, 900, kInfoHeight);
    distinctCountLabel = label(this, QStringLiteral("..."), QColor(0, 0, 192));
    // The count label ends at 8160 + 1245 = 9405 twips, the frame's right edge.
    placeTwips(distinctCountLabel, 8160, kInfoTop, 1245, kInfoHeight);

    outline = new QWidget(this);
    outline->setAttribute(Qt::WA_StyledBackground);
    outline->setStyleSheet(QStringLiteral("border: 1px solid rgb(160, 176, 224);"));
    // The outline only draws the frame's border; the areas sit 20 twips inside it.
    placeTwips(outline, kFrameLeft, kFrameTop, kFrameWidth, kFrameHeight);
    leftArea = textArea(this);
    rightArea = textArea(this);
    splitterGhost = new QWidget(this);
    splitterGhost->setAttribute(Qt::WA_StyledBackground);
    splitterGhost->setStyleSheet(QStringLiteral("background: rgb(255, 192, 128);"));
    splitterGhost->hide();
    splitter = new FilterSplitter(this, splitterGhost);
    // The bar holds still whenever scanBusyFlag() is true.
    splitter->setFrozen([this] { return scanBusyFlag(); });
    splitter->setFrame(kFrameTop, kFrameHeight, kFrameWidth);
    splitter->setLeftTwips(kSplitterDesignLeft);
    connect(splitter, &FilterSplitter::moved, this, &FilterWindow::layoutFilterPanes);

    connect(&m_scan, &ReportScan::progress, this, &FilterWindow::scanProgress);
    connect(&m_scan, &ReportScan::finished, this, &FilterWindow::scanFinished);

    // Laid out once here and again after every release of the splitter.
    layoutFilterPanes();
    m_frame->placeAtLoad();
}

void FilterWindow::layoutFilterPanes()
{
    const int splitterLeft = splitter->leftTwips();
    const int splitterWidth = FilterSplitter::kWidthTwips;
    // With the bar at its design place of 4590, the left area spans 470 to 4590 and is 4120 wide.
    // The right area starts at 4650 and is 8955 - 4120 - 60 - 40 = 4735 wide, ending 20 twips
    // inside the frame's right edge.
    const int leftWidth = splitterLeft - kFrameLeft - 20;
    const int areaTop = kFrameTop + 20;
    const int areaHeight = kFrameHeight - 40;
    placeTwips(leftArea, kFrameLeft + 20, areaTop, leftWidth, areaHeight);
    placeTwips(rightArea, splitterLeft + splitterWidth, areaTop, kFrameWidth - leftWidth - splitterWidth - 40,
               areaHeight);
}

controls::PictureButton* FilterWindow::reportButton(ReportKind kind) const
{
    switch (kind) {
    case ReportKind::Words:
        return wordsButton;
    case ReportKind::WordsByLength:
        return wordsInOrderButton;
    case ReportKind::WordFrequency:
        return wordFrequencyButton;
    case ReportKind::Characters:
        return charactersButton;
    case ReportKind::CharacterFrequency:
        return characterFrequencyButton;
    }
    // A value outside the five kinds falls back to the words button.
    return wordsButton;
}

void FilterWindow::openFile()
{
    // Any running scan is stopped first; the stop button that stopRequest lights is then set plain
    // again.
    stopRequest();
    stopButton->setLitState(0);
    takeChosenFile(askForTextFile(this));
}

void FilterWindow::takeChosenFile(const QString& returned)
{
    m_sourceFilePath = trimBlanks(returned);
    // A cancelled dialog forgets the file, so the label forgets it too.
    pathLabel->setText(m_sourceFilePath.isEmpty() ? kPathCaption : m_sourceFilePath);
    // The new path may or may not match the files the areas' reports came from, so their colours
    // are set again.
    greyReportsOfOtherFiles();
    openButton->setLitState(-1);
    const qsizetype lastSeparator = m_sourceFilePath.lastIndexOf(u'/');
    // Only a separator after the first character updates the remembered folder: "/home/a.txt"
    // stores "/home/", while "/a.txt" or an empty path leaves it as it was.
    if (lastSeparator > 0)
        platform::program::lastDialogFolder = m_sourceFilePath.left(lastSeparator + 1);
}

void FilterWindow::runReport(ReportKind kind)
{
    reportButton(kind)->setLitState(-1);
    // Without a chosen file, or while a scan runs, the click only lights its button; it is not
    // queued.
    if (m_sourceFilePath.isEmpty() || m_scan.isRunning())
        return;
    // Opened here, where a pipe or a device is told at once; the scan reads this opening.
    auto file = std::make_shared<const platform::RegularFile>(m_sourceFilePath, platform::kNoSizeCeiling);
    // A file that cannot be opened is reported, and the areas and labels keep what they show.
    if (!*file) {
        controls::tellRefusal(file->refusal());
        return;
    }
    // Only the character reports empty the right area at the start; word reports replace their
    // area only when they finish.
    if (isCharacterReport(kind)) {
        rightArea->clear();
        m_rightReportFile.clear();
    }
    // Lowered so this scan's progress and result reach the window.
    m_scanStopFlag = false;
    // The path this scan reads, recorded as the areas' source when the scan finishes; the size
    // taken now is the base of the progress share.
    m_scanFile = m_sourceFilePath;
    m_scanFileBytes = file->size();
    // The count of the report shown before is no count of this file.
    distinctCountLabel->setText(scanProgressText(0, 0, m_scanFileBytes));
    m_scan.start(kind, std::move(file));
}

void FilterWindow::stopRequest()
{
    stopButton->setLitState(-1);
    // The flag is raised before m_scan.stop(), so a progress or finished signal handled afterwards
    // finds it set.
    m_scanStopFlag = true;
    m_scan.stop();
    distinctCountLabel->clear();
}

void FilterWindow::closeWindow()
{
    stopRequest();
    stopButton->setLitState(0);
    hide();
}

void FilterWindow::scanProgress(qint64 distinct, qint64 bytesRead)
{
    // Counts already on their way when the stop came must not fill the emptied label again.
    if (!m_scanStopFlag)
        distinctCountLabel->setText(scanProgressText(distinct, bytesRead, m_scanFileBytes));
}

void FilterWindow::scanFinished()
{
    const std::optional<HeldReport>& report = m_scan.result();
    // No result, or a stop since the scan began, leaves the areas as they are.
    if (!report || m_scanStopFlag)
        return;
    // The caret goes to the start of a new report.
    if (report->left) {
        // Only the areas a report fills are replaced. The word frequency report fills both areas,
        // the other word reports only the left, and the character reports only the right.
        leftArea->setHeldText(report->left);
        m_leftReportFile = m_scanFile;
    }
    if (report->right) {
        rightArea->setHeldText(report->right);
        m_rightReportFile = m_scanFile;
    }
    distinctCountLabel->setText(report->counter);
    greyReportsOfOtherFiles();
}

// An area keeps its report when another file is chosen, and when that file's scan is stopped; greyed, it is
// not taken for a report of the file the path label names.
void FilterWindow::greyReportsOfOtherFiles()
{
    const std::pair<controls::HeldTextView*, const QString*> areas[] = {{leftArea, &m_leftReportFile},
                                                                        {rightArea, &m_rightReportFile}};
    for (const auto& [area, reportFile] : areas) {
        // An area turns grey only when it holds a report, a file is chosen and the two paths
        // differ; with no file chosen every area stays black.
        const bool otherFile =
            !reportFile->isEmpty() && !m_sourceFilePath.isEmpty() && *reportFile != m_sourceFilePath;
        QPalette palette = area->palette();
        palette.setColor(QPalette::Text, otherFile ? kOtherFileText : kReportText);
        area->setPalette(palette);
    }
}

} // namespace wordlists
