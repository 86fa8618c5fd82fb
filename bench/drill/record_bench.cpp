// Resuming the study record: a saved record of a short session (the baseline) beside a record "Error.txt" of
// 32 MB of line feeds, which is refused. Measured: the time to the answer and the peak of the resident size
// while it is made.

#include "bench/process_memory.h"
#include "drill/drill_engine.h"
#include "drill/study_record.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace
{

class FiveWords : public drill::DrillCourse
{
  public:
    int lineCount() const override { return 5; }
    QString word(int k) const override { return QStringLiteral("word%1").arg(k); }
    Entry find(const QString& word) const override
    {
        return {QStringLiteral("n. 解释"), QStringLiteral("w3:d"), word.mid(4).toInt()};
    }
};

std::optional<int> fiveWordCourse(const QString&)
{
    return 5;
}

void BM_ResumeRecord(benchmark::State& state)
{
    const bool feeds = state.range(0) != 0;
    FiveWords course;
    drill::DrillEngine engine(course);
    engine.startCourse();
    engine.answerKnown();
    QTemporaryDir folder;
    drill::DrillState saved = engine.state();
    drill::save(folder.path(), saved, {false, QStringLiteral("高中英语")}, fiveWordCourse);
    if (feeds) {
        QFile record(QDir(folder.path()).filePath(drill::kRecordFile));
        if (record.open(QIODevice::WriteOnly))
            record.write(QByteArray(32 * 1024 * 1024, '\n'));
    }
    double peakMb = 0;
    bool resumed = false;
    for (auto _ : state) {
        state.PauseTiming();
        const double before = ownStatusMegabytes("VmRSS");
        resetOwnPeak();
        state.ResumeTiming();
        resumed = bool(drill::resume(folder.path(), engine.state(), fiveWordCourse).resumed);
        state.PauseTiming();
        peakMb = std::max(peakMb, ownStatusMegabytes("VmHWM") - before);
        state.ResumeTiming();
    }
    if (resumed == feeds)
        state.SkipWithError(feeds ? "the record of line feeds was taken" : "the saved record was refused");
    state.counters["peak_MB"] = peakMb;
}
BENCHMARK(BM_ResumeRecord)
    ->ArgName("line_feeds_32MB")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
