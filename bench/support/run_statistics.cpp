/*
 * Configures benchmark registrations to repeat and to show only aggregates, adding min and max to
 * the library's own. timedWaits makes every repetition a single manually timed iteration, reported
 * in milliseconds.
 */
#include "bench/support/run_statistics.h"

#include <algorithm>

namespace bench_runs
{

benchmark::internal::Benchmark* withSpread(benchmark::internal::Benchmark* bench, int runs)
{
    return bench->Repetitions(runs)
        ->ComputeStatistics(
            "min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
        ->ComputeStatistics(
            "max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); })
        ->DisplayAggregatesOnly();
}

benchmark::internal::Benchmark* timedWaits(benchmark::internal::Benchmark* bench, int runs)
{
    return withSpread(bench->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond), runs);
}

} // namespace bench_runs
