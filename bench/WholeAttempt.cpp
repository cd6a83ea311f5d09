// A whole attempt simulated headless, against the game time it covers: how many times faster than
// a player sees it the game can play (the solver's budget). Arguments: level, pixels dragged down,
// pixels to the right.
#include <benchmark/benchmark.h>

#include <chrono>

#include "app/Attempt.h"
#include "app/GameSession.h"

static void BM_WholeAttempt(benchmark::State& state) {
    SessionOptions options;
    options.dataDir = ":memory:";
    options.language = "English";
    AttemptSpec plan;
    plan.level = static_cast<int>(state.range(0));
    plan.dragDown = static_cast<float>(state.range(1));
    plan.dragSide = static_cast<float>(state.range(2));
    double gameSeconds = 0, wallSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        GameSession session(options, false);
        session.Begin();
        state.ResumeTiming();
        auto start = std::chrono::steady_clock::now();
        AttemptResult r = PlayAttempt(session, plan);
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        gameSeconds += r.seconds;
        benchmark::DoNotOptimize(r.hits);
    }
    state.counters["game_seconds_per_attempt"] = gameSeconds / static_cast<double>(state.iterations());
    state.counters["game_time_per_real_time"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0;
}
BENCHMARK(BM_WholeAttempt)
    ->Args({1, 600, 0})
    ->Args({55, 600, 0})
    // Level 55 aimed as its solve table's winning drag, a tap a little to the left: the ball drives
    // the whole block back, and it is still moving when the result screen comes.
    ->Args({55, 0, -75})
    // Wide of the wall: it sleeps through the whole attempt.
    ->Args({55, 450, 600})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

BENCHMARK_MAIN();
