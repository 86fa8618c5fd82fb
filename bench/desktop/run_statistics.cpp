/*
 * Turns a registered benchmark into `runs` single-iteration, manually timed repetitions,
 * displaying only their aggregates, with min and max added to the library's own statistics.
 */
#include "bench/desktop/run_statistics.h"

#include <algorithm>

namespace desktop
{

benchmark::internal::Benchmark* overRuns(benchmark::internal::Benchmark* bench, int runs)
{
    // With one iteration and manual time, each repetition's figure is exactly the time its
    // benchmark passed to SetIterationTime: one learner's wait per repetition.
    return bench->Iterations(1)
        ->Repetitions(runs)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->ComputeStatistics(
            "min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
        ->ComputeStatistics(
            "max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); })
        ->DisplayAggregatesOnly();
}

} // namespace desktop
