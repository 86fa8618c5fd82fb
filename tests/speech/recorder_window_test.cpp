// The recorder window over its logic: what it shows at load, that it shows the logic's state as it changes,
// that its clicks reach the logic, and that closing it asks to be unloaded and its unload frees the state.

#include "controls/picture_button.h"
#include "controls/plain_text.h"
#include "platform/program_state.h"
#include "platform/twips.h"
#include "speech/sound_recorder_window.h"

#include "build_paths.h"

#include <QCheckBox>
#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using platform::twipsToPixels;

// Each test points platform::program::appFolder at the build's program folder, builds a
// speech::SoundRecorderWindow and shows it before checking anything. The window takes a callback
// of three strings that returns a file path, and the tests reach its widgets and its logic()
// object directly. The first test checks layout, captions and that each visible label fits. The
// second drives the open button and the repeat box between widget and logic. The third separates
// closing, which only emits unloadRequested, from destruction, which empties
// platform::program::recorderWindowState.
TEST(RecorderWindow, LoadsCentredTopMostWithItsTexts)
{
    platform::program::appFolder = build_paths::programFolder();
    speech::SoundRecorderWindow window(
        [](const QString&, const QString&, const QString&) { return QString(); });
    window.show();
    EXPECT_EQ(window.windowTitle(), "录音机");
    // The expected size goes through the same twips conversion, so it holds at any display scale.
    EXPECT_EQ(window.size(), QSize(twipsToPixels(5010), twipsToPixels(2835)));
    EXPECT_TRUE(window.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(window.mask().contains(QPoint(0, 0))) << "rounded top corners";
    const QRect screen = window.screen()->geometry();
    // Only horizontal centring is checked: a 1920-pixel screen and a 334-pixel window give x =
    // (1920 - 334) / 2 = 793.
    EXPECT_EQ(window.x(), (screen.width() - window.width()) / 2);

    // Captions are compared exactly, inner and trailing spaces included.
    const std::pair<controls::PictureButton*, const char*> buttons[] = {
        {window.recordButton, "录 音 "}, {window.listenButton, "试 听 "}, {window.openButton, "打 开 "},
        {window.saveButton, "保 存 "},   {window.pauseButton, "暂 停 "},  {window.stopButton, "停 止 "}};
    for (const auto& [button, caption] : buttons) {
        EXPECT_EQ(button->caption(), caption);
        EXPECT_TRUE(window.rect().contains(button->geometry())) << caption;
    }
    EXPECT_EQ(window.statusLabel->text(), "准备就绪...");
    EXPECT_EQ(window.secondsLabel->text(), "0");
    EXPECT_EQ(window.fileNameLabel->text(), "*.wav");
    EXPECT_EQ(window.repeatBox->text(), "重复播音");
    EXPECT_FALSE(window.repeatBox->isChecked());
    // Every text fits in its place.
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        // The one pixel of slack allows for rounding between the size hint and the laid-out width.
        EXPECT_LE(label->sizeHint().width(), label->width() + 1) << label->text().toStdString();
    }
}

TEST(RecorderWindow, ClicksReachTheLogicAndItsStateIsShown)
{
    QTemporaryDir folder;
    platform::program::appFolder = build_paths::programFolder();
    // The folder named in this path is never created, so opening the file has to fail.
    const QString missing = folder.filePath("a very long folder name/missing sound.wav");
    speech::SoundRecorderWindow window(
        [&](const QString&, const QString&, const QString&) { return missing; });
    window.show();
    QTest::mouseClick(window.openButton, Qt::LeftButton, {}, QPoint(10, 10));
    // The mode is set by the click itself, before the open that it starts has finished.
    EXPECT_TRUE(window.logic().openedFileMode());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.logic().openingFile(); }));
    EXPECT_EQ(window.statusLabel->text(), "无法打开文件");
    EXPECT_EQ(window.statusLabel->toolTip(), controls::plainToolTip("无法打开文件"));

    // State flows both ways: a logic change ticks the box, and a click on the box clears the
    // logic's flag.
    window.logic().setRepeating(true);
    EXPECT_TRUE(window.repeatBox->isChecked());
    window.repeatBox->click();
    EXPECT_FALSE(window.logic().repeating());
}

TEST(RecorderWindow, CloseAsksForUnloadAndUnloadEmptiesItsState)
{
    platform::program::appFolder = build_paths::programFolder();
    platform::program::recorderWindowState = "show";
    // Heap-allocated so that the destructor runs at a point the test picks, after close has been
    // checked.
    auto* window = new speech::SoundRecorderWindow;
    window->show();
    QSignalSpy unloads(window, &speech::SoundRecorderWindow::unloadRequested);
    window->close();
    EXPECT_EQ(unloads.count(), 1);
    // Closing alone leaves the state as it was; only deletion clears it.
    EXPECT_EQ(platform::program::recorderWindowState, "show");
    delete window;
    EXPECT_EQ(platform::program::recorderWindowState, "");
}
