// Opening the leaderboard screen reads the best rows and the player's own rank from services.db.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/DebugLog.h"
#include "engine/platform/desktop/LocalServicesDatabase.h"

static void BM_LeaderboardQueries(benchmark::State& state) {
    engine::DebugLog log;
    engine::LocalServicesDatabase db(":memory:", log);
    const int rows = static_cast<int>(state.range(0));
    for (int i = 0; i < rows; ++i) db.SubmitScore("coins", "player" + std::to_string(i), (i * 7919) % 100000);
    // The player in the middle of the board: their rank counts half the rows.
    db.SubmitScore("coins", "me", 50000);
    for (auto _ : state) {
        benchmark::DoNotOptimize(db.TopScores("coins", 8));
        benchmark::DoNotOptimize(db.PlayerScore("coins", "me"));
    }
}
BENCHMARK(BM_LeaderboardQueries)->Arg(5000)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
