// Loading the shipped scene and running the start-up, as every launch of the game does.
#include <benchmark/benchmark.h>

#include "app/GameSession.h"

static void BM_LoadSceneAndStartUp(benchmark::State& state) {
    SessionOptions options;
    options.dataDir = ":memory:";
    options.language = "English";
    for (auto _ : state) {
        GameSession session(options, false);
        session.Begin();
        benchmark::DoNotOptimize(session.scene().objects().size());
    }
}
BENCHMARK(BM_LoadSceneAndStartUp)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
