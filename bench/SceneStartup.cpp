// Loading the shipped scene and running the start-up, as every launch of the game does, with the
// heap allocations each step makes (this program counts every operator new).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "app/GameSession.h"

namespace {
std::atomic<long long> allocations{0};

SessionOptions StartupOptions() {
    SessionOptions options;
    options.dataDir = ":memory:";
    options.language = "English";
    return options;
}
}  // namespace

// The counting operator new takes its memory from malloc, so its delete gives it back with free;
// GCC sees only the names and would call that a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

// The whole start-up: the session, the scene data, Awake and Start.
static void BM_LoadSceneAndStartUp(benchmark::State& state) {
    const SessionOptions options = StartupOptions();
    long long before = allocations.load();
    for (auto _ : state) {
        GameSession session(options, false);
        session.Begin();
        benchmark::DoNotOptimize(session.scene().objects().size());
    }
    state.counters["allocations"] =
        static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LoadSceneAndStartUp)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The scene data alone: reading and checking the files and building the objects.
static void BM_LoadSceneData(benchmark::State& state) {
    const SessionOptions options = StartupOptions();
    long long made = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto session = std::make_unique<GameSession>(options, false);
        const long long before = allocations.load();
        state.ResumeTiming();
        session->Load();
        made += allocations.load() - before;
        benchmark::DoNotOptimize(session->scene().objects().size());
        state.PauseTiming();
        session.reset();
        state.ResumeTiming();
    }
    state.counters["allocations"] = static_cast<double>(made) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LoadSceneData)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
