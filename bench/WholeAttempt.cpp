// A whole attempt simulated headless, against the game time it covers: how many times faster than
// a player sees it the game can play (the solver's budget).
#include <benchmark/benchmark.h>

#include <chrono>

#include "app/Attempt.h"
#include "app/GameSession.h"

static void BM_WholeAttempt(benchmark::State& state) {
    SessionOptions options;
    options.dataDir = ":memory:";
    options.language = "English";
    double gameSeconds = 0, wallSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        GameSession session(options, false);
        session.Begin();
        state.ResumeTiming();
        auto start = std::chrono::steady_clock::now();
        AttemptSpec plan;
        plan.level = static_cast<int>(state.range(0));
        AttemptResult r = PlayAttempt(session, plan);
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        gameSeconds += r.seconds;
        benchmark::DoNotOptimize(r.hits);
    }
    state.counters["game_seconds_per_attempt"] = gameSeconds / static_cast<double>(state.iterations());
    state.counters["game_time_per_real_time"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0;
}
BENCHMARK(BM_WholeAttempt)->Arg(1)->Arg(55)->Unit(benchmark::kMillisecond)->Iterations(5);

BENCHMARK_MAIN();
