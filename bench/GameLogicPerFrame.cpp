// The game's own work in a frame, without the physics steps and without drawing: an attempt at
// level 55 (aimed, launched, crashing into the wall, counted on the result screen), each of its
// frames timed less the physics steps inside it. The time reported is per frame; a frame lasts
// 16.67 ms, and what this takes of it is what the game leaves the world and the picture.
#include <benchmark/benchmark.h>

#include "app/Attempt.h"
#include "app/GameSession.h"
#include "engine/core/SceneRunner.h"

namespace {

// Eight seconds of game time: the pull, the flight, the crash and the result screen's count.
constexpr int kFrames = 480;

void BM_GameLogicPerFrame(benchmark::State& state) {
    SessionOptions options;
    options.dataDir = ":memory:";
    options.language = "English";
    AttemptSpec plan;
    plan.level = static_cast<int>(state.range(0));
    double physicsShare = 0;
    for (auto _ : state) {
        GameSession session(options, false);
        session.Begin();
        if (std::string why = StartAttempt(session, plan); !why.empty()) {
            state.SkipWithError(why.c_str());
            break;
        }
        engine::FrameTimes times;
        session.RunFrames(kFrames, &times);
        state.SetIterationTime(times.LogicSecondsPerFrame());
        physicsShare += times.physicsSeconds / times.seconds;
    }
    state.counters["physics_share_of_frame"] = physicsShare / static_cast<double>(state.iterations());
}

}  // namespace

BENCHMARK(BM_GameLogicPerFrame)
    ->Arg(55)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(3)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
