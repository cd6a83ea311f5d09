// Attempts per second of the solver on one thread and on several: the rate on N threads divided by
// N times the one-thread rate is how well it scales (run side by side on a quiet machine).
#include <benchmark/benchmark.h>

#include <thread>

#include "app/Solver.h"

static void BM_SolverAttempts(benchmark::State& state) {
    SolveRequest request;
    request.levels = {1, 20, 55};
    // The solve command's own grid, 81 attempts a wall, 243 in all: each of 15 threads plays 16,
    // so the rate is the attempts' more than the one load of the data the threads share.
    request.grid = 9;
    request.jobs = static_cast<int>(state.range(0));
    long attempts = 0;
    for (auto _ : state)
        for (const WallResult& w : SolveWalls(request)) attempts += w.attempts;
    state.counters["attempts_per_second"] =
        benchmark::Counter(static_cast<double>(attempts), benchmark::Counter::kIsRate);
    state.counters["per_thread"] =
        benchmark::Counter(static_cast<double>(attempts) / request.jobs, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SolverAttempts)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())))
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseRealTime();

BENCHMARK_MAIN();
