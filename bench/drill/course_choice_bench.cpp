// The drill's course choice on a 32 MB course bank of line feeds: from the choice to the course shown, with
// the longest time the window's thread kept the window waiting (a frame probe), beside the same bank loaded
// on the window's own thread, in the same run. Each choice alternates with a small course, so every one loads
// anew.

#include "bench/support/frame_probe.h"

#include "drill/course_words.h"
#include "drill/drill_window.h"
#include "platform/program_state.h"
#include "wordlists/course_bank.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace
{

const QString kLargeCourse = QStringLiteral("大词库");

struct CourseFolder {
    CourseFolder()
    {
        QDir(dir.path()).mkpath(QStringLiteral("codText"));
        QFile small(wordlists::coursePathOf(dir.path(), wordlists::kDefaultCourse));
        small.open(QIODevice::WriteOnly);
        small.write("abc2]x3[y\r\ndef2]x3[y\r\nghi2]x3[y\r\n");
        QFile large(largePath());
        large.open(QIODevice::WriteOnly);
        large.write(QByteArray(32 * 1024 * 1024, '\n'));
    }

    QString largePath() const { return wordlists::coursePathOf(dir.path(), kLargeCourse); }

    QTemporaryDir dir;
};

const CourseFolder& courseFolder()
{
    static CourseFolder folder;
    return folder;
}

void LargeCourseOnWindowThread(benchmark::State& state)
{
    const CourseFolder& folder = courseFolder();
    for (auto _ : state) {
        drill::CourseWords words;
        benchmark::DoNotOptimize(words.load(folder.largePath(), folder.dir.path()));
    }
}

void LargeCourseChosenInTheDrill(benchmark::State& state)
{
    benchsupport::ensureApplication();
    const CourseFolder& folder = courseFolder();
    platform::program::appFolder = folder.dir.path();
    drill::DrillWindow window;
    window.show();
    const auto choose = [&](const QString& course) {
        window.courseBox->setCurrentIndex(window.courseBox->findText(course));
        window.chooseCourse();
        return benchsupport::runEventsUntil([&] { return window.courseNameLabel->text() == course; });
    };
    benchsupport::FrameProbe probe;
    double longestFrame = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!choose(wordlists::kDefaultCourse)) {
            state.SkipWithError("the small course was not taken");
            return;
        }
        state.ResumeTiming();
        probe.start();
        if (!choose(kLargeCourse)) {
            state.SkipWithError("the large course was not taken");
            return;
        }
        longestFrame = std::max(longestFrame, probe.longestGapMs());
    }
    state.counters["longest_frame_ms"] = longestFrame;
    state.counters["lines"] = double(window.course().lineCount());
}

BENCHMARK(LargeCourseOnWindowThread)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(LargeCourseChosenInTheDrill)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace
