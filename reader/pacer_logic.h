#pragma once
// The reading pacer's state and steps, apart from its window: the text it plays (with CR LF line ends,
// as the page was built), the run builder, the wipe that uncovers a run a fixed step per tick, pages of
// 30 lines of a chosen file, pause, stop and the speed slider. The window draws what this holds.

#include "reader/big_file_index.h"

#include <QString>
#include <functional>

namespace reader
{

class PacerLogic
{
  public:
    static constexpr int kPageLines = 30;
    static constexpr int kMaxLineChars = 3000;
    static constexpr int kWipeStepTwips = 100;
    static inline const QString kTestCaption = QStringLiteral("测试速度...");
    static inline const QString kEndCaption = QStringLiteral("  播放结束! （The End）");

    /// The width, in twips, of a caption in the band's font.
    using Measure = std::function<int(const QString&)>;
    explicit PacerLogic(Measure measure) : measure_(std::move(measure)) {}

    // The text area.
    QString text;
    /// The caret (characters before it).
    int caret = 0;
    /// Locked against editing while playing.
    bool locked = false;

    // The band.
    QString greyCaption = kTestCaption;
    /// Where the next run starts ("" while no start has been chosen).
    QString nextRunStart;
    bool greySilver = false;
    bool bandShown = false; // the grey label and the wipe box, hidden until the first play
    QString colouredCaption = QStringLiteral("---");
    int wipeWidth = 0;
    /// Where the run builder builds from.
    QString builderStart = QStringLiteral("0");
    /// The wipe has been set up since the last stop or load.
    bool wipeSetUp = false;
    int labelLeftTwips = 210;
    int bandWidthTwips = 8000;

    // The timer and the settings panel.
    bool timerEnabled = false;
    /// 0 while stopped or paused.
    int interval = 0;
    int slider = 50;
    int rememberedSpeed = 0;
    int textLength = 0;
    QString pausedInterval;
    QString pauseCaption = QStringLiteral("暂停 ");
    bool pauseEnabled = true;
    bool respondToClicks = false; // "响应点位"
    bool goOnDown = true;         // "向下"

    // The chosen file.
    QString filePath;
    int lineCount = 0;
    int firstLine = 0;
    int lastLine = 0;

    /// The default text for the text area: every line followed by CR LF; nullopt when it cannot be read.
    /// Safe on any thread.
    static std::optional<QString> readDefaultText(const QString& path);
    /// Counts the file's lines and shows its first page; false when it cannot be read.
    bool open(const QString& path);
    /// open() with the file's lines already counted (on another thread).
    void openIndexed(const QString& path, BigFileIndex index);
    /// Lines first to last of the file: 31 parts joined with a blank, each line followed by CR LF.
    bool loadPage(int first, int last);

    void play();
    /// One timer tick; true when the tick reached a page end.
    bool tick();
    void stop();
    void pauseOrContinue();
    void setSlider(int value);
    /// The pointer was released in the text area with the caret at position.
    void textReleased(int position);
    /// The option "不响应点位" was clicked.
    void chooseNoClicks();
    /// Builds the next run from the builder's start into the grey label.
    void buildRun();

    /// A caret position of the text (CR LF counting two) as a position of the shown text (LF only),
    /// and back.
    static int shownPosition(const QString& text, int position);
    static int textPosition(const QString& text, int shownPosition);

  private:
    Measure measure_;
    BigFileIndex index_;
};

} // namespace reader
