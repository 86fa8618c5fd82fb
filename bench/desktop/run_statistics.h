#pragma once
// The benchmarks that time a learner's wait give each wait as one run of its own (one iteration, timed by
// the benchmark itself), and the spread of the runs as their minimum, median, mean and maximum; each
// run's figures stay in the JSON output.

#include <benchmark/benchmark.h>

namespace desktop
{

benchmark::internal::Benchmark* overRuns(benchmark::internal::Benchmark* bench, int runs);

} // namespace desktop
