// The real starter under Xvfb over a program folder whose program library is missing, unreadable, cut short
// or garbage: it never crashes, starts no splash, says in Chinese which file is wrong on standard error and
// in a message box on the screen, and ends once the box is gone.

#include "build_paths.h"
#include "screenshot_path.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "desktop_driver.h"

#include <functional>

#include <linux/capability.h>
#include <signal.h>
#include <sys/prctl.h>

namespace
{

const QString kProgramFolder = build_paths::programFolder();

QByteArray wholeLibrary()
{
    QFile file(kProgramFolder + QStringLiteral("/libzendrel_program.so"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// As root, file modes bind a program only without the capabilities that pass over them: those are dropped
// from all that the started program can ever have.
void withoutFileRightsOnStart(QProcess& process)
{
    process.setChildProcessModifier([] {
        prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0);
        prctl(PR_CAPBSET_DROP, CAP_DAC_READ_SEARCH, 0, 0, 0);
    });
}

// A program folder with the real starter and message program, a splash program that only notes that it was
// started, and the program library as the case makes it.
class BrokenFolder
{
  public:
    explicit BrokenFolder(const std::function<bool(const QString& libraryPath)>& makeLibrary)
    {
        m_ok = QFile::copy(kProgramFolder + QStringLiteral("/Zendrel"),
                           m_folder.filePath(QStringLiteral("Zendrel"))) &&
               QFile::copy(kProgramFolder + QStringLiteral("/ZendrelStartFailure"),
                           m_folder.filePath(QStringLiteral("ZendrelStartFailure"))) &&
               makeLibrary(libraryPath()) && writeNotingSplashProgram(m_folder.path());
    }

    bool ok() const { return m_ok; }
    QString libraryPath() const { return m_folder.filePath(QStringLiteral("libzendrel_program.so")); }
    bool splashStarted() const { return splashStartsNoted(m_folder.path()) > 0; }

    /// Readies `process` to run the folder's starter, its standard error kept for the test to read.
    void prepare(QProcess& process) const
    {
        useOwnRuntime(process, m_runtime.path());
        process.setProcessChannelMode(QProcess::SeparateChannels);
        process.setProgram(m_folder.filePath(QStringLiteral("Zendrel")));
    }

  private:
    QTemporaryDir m_folder;
    QTemporaryDir m_runtime;
    bool m_ok = false;
};

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

struct BrokenCase {
    const char* name;
    std::function<bool(const QString&)> makeLibrary;
    QString says; ///< how the message begins, %1 standing for the file's path
    bool withoutFileRights = false;
};

void PrintTo(const BrokenCase& broken, std::ostream* out)
{
    *out << broken.name;
}

class BrokenProgramFolder : public ::testing::TestWithParam<BrokenCase>
{
};

TEST_P(BrokenProgramFolder, SaysWhichFileIsWrongOnTheScreenAndNeverCrashes)
{
    const BrokenCase& broken = GetParam();
    ASSERT_GT(wholeLibrary().size(), 4096) << "the program library is not built";
    BrokenFolder folder(broken.makeLibrary);
    ASSERT_TRUE(folder.ok());

    QProcess zendrel;
    folder.prepare(zendrel);
    if (broken.withoutFileRights) {
        // Where dropping the rights is not allowed, root reads the file all the same.
        QProcess probe;
        withoutFileRightsOnStart(probe);
        probe.start(QStringLiteral("head"), {QStringLiteral("-c1"), folder.libraryPath()});
        ASSERT_TRUE(probe.waitForFinished(10000));
        if (probe.exitCode() == 0)
            GTEST_SKIP()
                << "this user reads a file without read permission: it cannot be made unreadable here";
        withoutFileRightsOnStart(zendrel);
    }
    zendrel.start();
    ASSERT_TRUE(zendrel.waitForStarted());

    QString box;
    ASSERT_TRUE(waitFor([&] {
        box = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                       QStringLiteral("^系统提示!$")});
        return !box.isEmpty() || zendrel.waitForFinished(0);
    }));
    ASSERT_FALSE(box.isEmpty()) << "no message box on the screen; the starter "
                                << (zendrel.exitStatus() == QProcess::CrashExit ? "crashed" : "ended")
                                << " with " << zendrel.exitCode() << ", saying "
                                << zendrel.readAllStandardError().toStdString();
    QGuiApplication::primaryScreen()->grabWindow(0).save(
        screenshotPath(QStringLiteral("broken-folder-%1").arg(QLatin1String(broken.name))));
    const qint64 boxProgram = xdotool({QStringLiteral("getwindowpid"), box}).toLongLong();
    EXPECT_EQ(QFileInfo(QFileInfo(QStringLiteral("/proc/%1/exe").arg(boxProgram)).symLinkTarget()).fileName(),
              QStringLiteral("ZendrelStartFailure"));
    EXPECT_EQ(zendrel.state(), QProcess::Running) << "the starter must wait for the box";

    // The box gone, the starter ends of itself.
    ASSERT_EQ(kill(pid_t(boxProgram), SIGTERM), 0);
    ASSERT_TRUE(zendrel.waitForFinished(15000));
    EXPECT_EQ(zendrel.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(zendrel.exitCode(), 1);
    const QString said = QString::fromLocal8Bit(zendrel.readAllStandardError());
    EXPECT_TRUE(said.startsWith(QStringLiteral("Zendrel: ") + broken.says.arg(folder.libraryPath())))
        << said.toStdString();
    EXPECT_FALSE(folder.splashStarted()) << "a program that cannot start showed its splash";
}

INSTANTIATE_TEST_SUITE_P(
    StartupEndToEnd, BrokenProgramFolder,
    ::testing::Values(BrokenCase{"missing", [](const QString&) { return true; },
                                 QStringLiteral("找不到程序文件 %1 ，")},
                      BrokenCase{"unreadable",
                                 [](const QString& path) {
                                     return writeFile(path, wholeLibrary()) &&
                                            QFile::setPermissions(path, QFile::WriteOwner);
                                 },
                                 QStringLiteral("无法读取程序文件 %1 （"), true},
                      BrokenCase{"truncated",
                                 [](const QString& path) {
                                     const QByteArray whole = wholeLibrary();
                                     return writeFile(path, whole.left(whole.size() / 2));
                                 },
                                 QStringLiteral("程序文件 %1 已损坏")},
                      BrokenCase{"garbage",
                                 [](const QString& path) {
                                     QByteArray garbage(300000, '\0');
                                     for (qsizetype at = 0; at < garbage.size(); ++at)
                                         garbage[at] = char((at * 7919) >> 3);
                                     return writeFile(path, garbage);
                                 },
                                 QStringLiteral("程序文件 %1 已损坏")}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

} // namespace
