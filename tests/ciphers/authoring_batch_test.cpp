// The authoring window's commands over a working folder of many files run apart from the window: the window
// answers while they run, and closed or destroyed midway it stops them after the file at hand, leaving every
// output whole, either as it was or fully written.

#include "ciphers/authoring_window.h"
#include "ciphers/course_authoring.h"
#include "platform/cp936.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

using namespace ciphers;

TEST(AuthoringBatch, StoppedMidwayLeavesEveryOutputWhole)
{
    // Enough files of 3000 lines each that a run is still going when the window is closed a few
    // files in.
    constexpr int kFiles = 300;
    // Every output is preset to these bytes, so an output the run never reached can be told apart
    // from one it wrote.
    const QByteArray old = "old\r\n";
    QTemporaryDir folder;
    QDir(folder.path()).mkpath(QStringLiteral("new"));
    const QString line =
        QStringLiteral("开始标志【原文】 a line of the lesson, long enough to take a while 课文");
    const QStringList lines(3000, line);
    // Named lesson000 to lesson299, padded to three digits.
    for (int i = 0; i < kFiles; ++i)
        ASSERT_TRUE(platform::writeCp936Lines(
            folder.filePath(QStringLiteral("lesson%1.txt").arg(i, 3, 10, QChar(u'0'))), lines));
    // The expected output is derived with the same functions the window uses. A CRLF is appended
    // and the empty last piece of the split dropped, so "a\r\nb" gives ["a","b"].
    const QString simplified =
        simplifyText(joinFileLines(lines), QStringLiteral("开始标志"), QStringLiteral("结束标志")) +
        QStringLiteral("\r\n");
    QStringList simplifiedLines = simplified.split(QStringLiteral("\r\n"));
    simplifiedLines.removeLast();

    const struct {
        const char* way;
        bool destroyed;
    } cases[] = {{"closed", false}, {"destroyed", true}};
    for (const auto& [way, destroyed] : cases) {
        SCOPED_TRACE(way);
        // Runs again for the second case, so outputs written in the closed case are reset to "old"
        // before the destroyed case.
        for (const QString& name : QDir(folder.path()).entryList(QDir::Files)) {
            QFile output(folder.filePath(QStringLiteral("new/") + name));
            ASSERT_TRUE(output.open(QIODevice::WriteOnly) && output.write(old) == old.size());
        }
        auto window = std::make_unique<AuthoringWindow>();
        window->folderBox->setText(folder.path());
        window->changeFolderButton->click();
        ASSERT_EQ(window->fileList->count(), kFiles);
        window->show();

        // The probe ticks only while the event loop runs, so ticks counted during the run show
        // that the work does not block the window's thread.
        int ticks = 0;
        QTimer probe;
        QObject::connect(&probe, &QTimer::timeout, [&] { ++ticks; });
        probe.start(10);
        window->simplifyButton->click();
        // Right after the click the run is already under way and the click has returned.
        EXPECT_TRUE(window->batchRunning());
        EXPECT_FALSE(window->encipherFilesButton->isEnabled()) << "one run at a time";
        // A few files in, as the caption tells.
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->windowTitle().toInt() >= 3; }, 60000));
        // The window's own timer goes on ticking while the files are worked, however quickly the first few
        // went.
        EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 2; }, 10000));
        EXPECT_TRUE(window->batchRunning()) << "the window answered while the files were worked";

        QElapsedTimer clock;
        clock.start();
        // In one case the window is deleted outright; in the other it is only closed and stays
        // alive, so its state can still be queried.
        if (destroyed)
            window.reset();
        else
            window->close();
        // Reports how long the close or the destruction took.
        std::printf("%s midway in %lld ms\n", way, clock.elapsed());
        if (!destroyed) {
            // A closed window still exists, so the test waits up to 30 s for its run to wind down,
            // then checks that no problems were recorded and that commands are enabled again.
            ASSERT_TRUE(QTest::qWaitFor([&] { return !window->batchRunning(); }, 30000));
            EXPECT_TRUE(window->problems().isEmpty()) << window->problems().join(u'\n').toStdString();
            EXPECT_TRUE(window->encipherFilesButton->isEnabled());
        }

        int written = 0, untouched = 0;
        // Hidden files are listed too, so a temporary file left beside the outputs would make the
        // count exceed 300.
        const QStringList outputs =
            QDir(folder.filePath(QStringLiteral("new"))).entryList(QDir::Files | QDir::Hidden);
        EXPECT_EQ(outputs.size(), kFiles) << "no half-written file beside the outputs";
        for (const QString& name : outputs) {
            QFile output(folder.filePath(QStringLiteral("new/") + name));
            ASSERT_TRUE(output.open(QIODevice::ReadOnly));
            if (output.readAll() == old) {
                ++untouched;
                continue;
            }
            // Any output not still "old" must hold the whole simplified text, not part of it.
            EXPECT_EQ(platform::readCp936Lines(output.fileName()), simplifiedLines) << name.toStdString();
            ++written;
        }
        std::printf("%s: %d of %d files written before the stop\n", way, written, kFiles);
        // The caption had reached 3 before the stop, and the check asks for at least one more file
        // fully written.
        EXPECT_GE(written, 4);
        // At least one output still "old" shows the run stopped early rather than finishing all
        // 300.
        EXPECT_GT(untouched, 0) << "the run stopped with the window";
    }
}
