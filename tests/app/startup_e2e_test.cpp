// The real programs under Xvfb: the splash, then the main window with its empty page, a clean exit, a second
// start that ends at once, a start made again at once after one was ended, and a start through a link.

#include "build_paths.h"
#include "screenshot_path.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include "desktop_driver.h"

#include <functional>
#include <map>

namespace
{

const QString kProgramFolder = build_paths::programFolder();

// The whole screen, saved for a person to look at.
void screenshot(const QString& savePath)
{
    QGuiApplication::primaryScreen()->grabWindow(0).save(savePath);
}

// What the first window of an xdotool answer shows.
QImage windowImage(const QString& xdotoolWindows)
{
    const WId window = xdotoolWindows.section(QLatin1Char('\n'), 0, 0).toULongLong();
    return QGuiApplication::primaryScreen()->grabWindow(window).toImage();
}

// Each run gets its own runtime folder, so its single-instance lock meets no other test's program.
class ProgramRun
{
  public:
    ProgramRun()
    {
        QFile::setPermissions(m_runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        m_environment = environment;
    }

    /// Sets a variable of the environment the programs started later get.
    void setVariable(const QString& name, const QString& value) { m_environment.insert(name, value); }

    std::unique_ptr<QProcess> start(const QString& program)
    {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(m_environment);
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(program, {});
        return process;
    }

  private:
    QTemporaryDir m_runtime;
    QProcessEnvironment m_environment;
};

// The splash bar's first wrap, when the main window is shown: 38 ticks of 36 ms after the bar started, which
// is after the launch. A timer may fire a little early, hence the margin.
constexpr qint64 kFirstWrapMs = 38 * 36 - 100;

TEST(StartupEndToEnd, ShowsTheSplashThenTheMainWindowWithItsEmptyPageAndExitsCleanly)
{
    ProgramRun run;
    QElapsedTimer sinceLaunch;
    sinceLaunch.start();
    const auto zendrel = run.start(kProgramFolder + QStringLiteral("/Zendrel"));
    ASSERT_TRUE(zendrel->waitForStarted());

    // Watched closely from the launch: when the splash program's window and any window of the main program
    // are first on view.
    const QString pid = QString::number(zendrel->processId());
    QString splashWindow;
    QString mainWindow;
    qint64 splashSeenMs = -1;
    qint64 mainSeenMs = -1;
    QImage splashPicture;
    ASSERT_TRUE(waitFor(
        [&] {
            const qint64 now = sinceLaunch.elapsed();
            if (splashWindow.isEmpty()) {
                splashWindow = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                        QStringLiteral("--classname"), QStringLiteral("Zendlink")});
                if (!splashWindow.isEmpty()) {
                    splashSeenMs = now;
                    // The splash program's window with its painted picture, before anything covers it.
                    screenshot(screenshotPath(QStringLiteral("e2e-splash")));
                    splashPicture = windowImage(splashWindow);
                }
            }
            if (mainSeenMs < 0 && !xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                            QStringLiteral("--pid"), pid})
                                       .isEmpty())
                mainSeenMs = now;
            return splashSeenMs >= 0 && mainSeenMs >= 0;
        },
        30000, 10));
    EXPECT_GE(mainSeenMs, kFirstWrapMs)
        << "the main program showed a window before the splash bar's first wrap";
    EXPECT_LE(splashSeenMs, mainSeenMs) << "the splash program's window must be the first the learner sees";
    EXPECT_NE(splashPicture.pixelColor(splashPicture.width() / 2, splashPicture.height() / 4),
              QColor(Qt::black));

    // Other tests may run programs with the same caption on this display: find ours by its process.
    ASSERT_TRUE(waitFor([&] {
        mainWindow =
            xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"), pid,
                     QStringLiteral("--name"), QStringLiteral("^Zendrel 2010$")});
        return !mainWindow.isEmpty();
    }));
    // Once the splash program has gone, the main window's page is blank white; a loaded machine paints it
    // late.
    const auto pageMiddle = [&] {
        const QImage main = windowImage(mainWindow);
        return main.isNull() ? QColor() : main.pixelColor(main.width() / 2, main.height() / 2);
    };
    waitFor([&] { return pageMiddle() == QColor(Qt::white); }, 30000);
    screenshot(screenshotPath(QStringLiteral("e2e-main")));
    EXPECT_EQ(pageMiddle(), QColor(Qt::white));

    xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"),
             mainWindow.section(QLatin1Char('\n'), 0, 0), QStringLiteral("key"), QStringLiteral("alt+F4")});
    ASSERT_TRUE(zendrel->waitForFinished(15000));
    EXPECT_EQ(zendrel->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(zendrel->exitCode(), 0);
}

// The visible splash program windows, by their process.
std::map<qint64, QString> splashWindows()
{
    std::map<qint64, QString> found;
    for (const QString& window : xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                          QStringLiteral("--classname"), QStringLiteral("Zendlink")})
                                     .split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        found[xdotool({QStringLiteral("getwindowpid"), window}).toLongLong()] = window;
    return found;
}

// Started at once again after a start was ended, while the old splash program still shows its splash: a new
// splash shows over the old one, and the main window follows.
TEST(StartupEndToEnd, StartedAgainAtOnceAfterAnEndedStartShowsANewSplashOverTheOldOne)
{
    ProgramRun run;
    const auto first = run.start(kProgramFolder + QStringLiteral("/Zendrel"));
    ASSERT_TRUE(first->waitForStarted());
    std::map<qint64, QString> before;
    ASSERT_TRUE(waitFor([&] { return !(before = splashWindows()).empty(); }, 30000, 10));
    first->kill();
    first->waitForFinished(10000);

    const auto second = run.start(kProgramFolder + QStringLiteral("/Zendrel"));
    ASSERT_TRUE(second->waitForStarted());
    std::map<qint64, QString> both;
    qint64 newSplash = 0;
    ASSERT_TRUE(waitFor(
        [&] {
            both = splashWindows();
            for (const auto& [pid, window] : both)
                if (!before.count(pid))
                    newSplash = pid;
            return newSplash != 0;
        },
        30000, 10))
        << "no new splash showed";
    // While the old one still shows, the new one lies over it.
    if (both.size() == 2) {
        QProcess xprop;
        xprop.start(QStringLiteral("xprop"),
                    {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
        ASSERT_TRUE(xprop.waitForFinished(10000));
        const QString order = QString::fromLatin1(xprop.readAllStandardOutput());
        const auto at = [&](const QString& window) {
            return order.indexOf(QStringLiteral("0x%1").arg(window.toULongLong(), 0, 16));
        };
        EXPECT_GT(at(both.at(newSplash)), at(before.begin()->second)) << order.toStdString();
    }
    const QString pid = QString::number(second->processId());
    EXPECT_TRUE(waitFor([&] {
        return !xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                         pid, QStringLiteral("--name"), QStringLiteral("^Zendrel 2010$")})
                    .isEmpty();
    }));
    second->kill();
    second->waitForFinished(10000);
}

// Started through a link of another name, the main window carries the program's own name as its class, by
// which a desktop entry or a task bar finds it.
TEST(StartupEndToEnd, StartedThroughALinkOfAnotherNameTheMainWindowCarriesTheProgramsOwnName)
{
    QTemporaryDir links;
    const QString link = links.filePath(QStringLiteral("english-reader"));
    ASSERT_TRUE(QFile::link(kProgramFolder + QStringLiteral("/Zendrel"), link));
    ProgramRun run;
    const auto zendrel = run.start(link);
    ASSERT_TRUE(zendrel->waitForStarted());
    QString mainWindow;
    ASSERT_TRUE(waitFor([&] {
        mainWindow = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                              QStringLiteral("--pid"), QString::number(zendrel->processId()),
                              QStringLiteral("--name"), QStringLiteral("^Zendrel 2010$")});
        return !mainWindow.isEmpty();
    }));
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), mainWindow.section(QLatin1Char('\n'), 0, 0),
                                          QStringLiteral("WM_CLASS")});
    ASSERT_TRUE(xprop.waitForFinished(10000));
    EXPECT_EQ(xprop.readAllStandardOutput().trimmed().toStdString(),
              R"(WM_CLASS(STRING) = "Zendrel", "Zendrel")");
    zendrel->kill();
    zendrel->waitForFinished(10000);
}

// A program folder of our own whose splash program only notes that it was started.
class FolderWithNotingSplash
{
  public:
    FolderWithNotingSplash()
    {
        m_ok = QFile::copy(kProgramFolder + QStringLiteral("/Zendrel"), mainProgram()) &&
               QFile::copy(kProgramFolder + QStringLiteral("/libzendrel_program.so"),
                           m_folder.filePath(QStringLiteral("libzendrel_program.so"))) &&
               writeNotingSplashProgram(m_folder.path());
    }

    bool ok() const { return m_ok; }
    QString mainProgram() const { return m_folder.filePath(QStringLiteral("Zendrel")); }

    int startsNoted() const { return splashStartsNoted(m_folder.path()); }

  private:
    QTemporaryDir m_folder;
    bool m_ok = false;
};

TEST(StartupEndToEnd, ASecondStartEndsAtOnceWithoutStartingTheSplashProgram)
{
    FolderWithNotingSplash folder;
    ASSERT_TRUE(folder.ok());

    ProgramRun run;
    const auto first = run.start(folder.mainProgram());
    ASSERT_TRUE(first->waitForStarted());
    ASSERT_TRUE(waitFor([&] { return folder.startsNoted() == 1; }));

    const auto second = run.start(folder.mainProgram());
    ASSERT_TRUE(second->waitForFinished(10000));
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0);
    QThread::msleep(500);
    EXPECT_EQ(folder.startsNoted(), 1);
    EXPECT_EQ(first->state(), QProcess::Running);

    first->kill();
    first->waitForFinished(5000);
}

// The splash is on the screen at once only if its program is started before the main program brings up the
// toolkit: a toolkit that cannot come up at all (no such platform) must find the splash program started.
TEST(StartupEndToEnd, TheSplashProgramIsStartedBeforeTheToolkitComesUp)
{
    FolderWithNotingSplash folder;
    ASSERT_TRUE(folder.ok());

    ProgramRun run;
    run.setVariable(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("no-such-platform"));
    const auto zendrel = run.start(folder.mainProgram());
    ASSERT_TRUE(zendrel->waitForFinished(30000));
    EXPECT_TRUE(zendrel->exitStatus() == QProcess::CrashExit || zendrel->exitCode() != 0)
        << "the main program came up without a platform";
    EXPECT_TRUE(waitFor([&] { return folder.startsNoted() == 1; }, 10000));
}

} // namespace
