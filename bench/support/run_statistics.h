#pragma once
// Every benchmark gives the spread of its runs: their minimum, median, mean and maximum, each run's
// figures staying in the JSON output. The benchmarks that time a learner's wait make each wait a run of
// its own (one iteration, timed by the benchmark itself).

#include <benchmark/benchmark.h>

namespace bench_runs
{

/// `runs` repetitions of the benchmark, reported by their spread.
benchmark::internal::Benchmark* withSpread(benchmark::internal::Benchmark* bench, int runs = 10);

/// `runs` waits, each one iteration timed by the benchmark (SetIterationTime), in milliseconds.
benchmark::internal::Benchmark* timedWaits(benchmark::internal::Benchmark* bench, int runs);

} // namespace bench_runs
