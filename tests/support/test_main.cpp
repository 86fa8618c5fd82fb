#include "platform/process_end.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

#include <csignal>
#include <execinfo.h>
#include <unistd.h>

namespace
{

// A crash in a test prints where it happened before the process ends, so a rare failure on a loaded machine
// leaves a stack in the log.
void printStackAndDie(int signalNumber)
{
    void* frames[64];
    const int count = backtrace(frames, 64);
    backtrace_symbols_fd(frames, count, STDERR_FILENO);
    std::signal(signalNumber, SIG_DFL);
    std::raise(signalNumber);
}

// The program's orderly exit ends the application with QCoreApplication::exit(), which also makes every later
// event loop and dialog of the process return at once. The cases of an executable share its process, so an
// exit a case ran is taken back before the next: the application's own loop runs once and ends, which clears
// it.
class ExitTakenBack : public ::testing::EmptyTestEventListener
{
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        QEventLoop probe;
        QTimer::singleShot(0, &probe, [&probe] { probe.exit(0); });
        if (probe.exec() != -1)
            return;
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }
};

} // namespace

int main(int argc, char** argv)
{
    std::signal(SIGSEGV, printStackAndDie);
    std::signal(SIGABRT, printStackAndDie);
    ::testing::InitGoogleTest(&argc, argv);
    // The web engine shares GL contexts with the widgets; it must be set before the application exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ExitTakenBack);
    const int result = RUN_ALL_TESTS();
    // The results are written.
    platform::endProcess(result);
}
