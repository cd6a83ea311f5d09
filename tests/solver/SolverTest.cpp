// The solver on a sample of the shipped walls with a coarse grid: each sampled wall has a winning
// drag from the catapult spots it is sampled at, only the first few fall to a bare tap, a late wall
// shows the window of pulls between too weak and too strong, a daily wall falls whole, and the
// results do not depend on how many threads play them; malformed data is reported for every wall.
#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "app/GameSession.h"
#include "app/Solver.h"
#include "engine/storage/KeyValueStore.h"
#include "support/InMemoryOptions.h"
#include "support/Program.h"

namespace {
int Cores() {
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

SolveRequest Sample(std::vector<int> levels, int grid, int jobs) {
    SolveRequest r;
    r.levels = std::move(levels);
    r.grid = grid;
    r.jobs = jobs;
    return r;
}

std::string Table(const std::vector<WallResult>& walls) {
    std::string out;
    for (const WallResult& w : walls) {
        out += w.wall + " " + std::to_string(w.bestHits) + " at " + std::to_string(w.bestDown) + "," +
               std::to_string(w.bestSide) + " " + std::to_string(w.wins) + "/" + std::to_string(w.attempts) +
               " fails " + std::to_string(w.fails) + " tap " + std::to_string(w.tapWins) + " pulls " +
               std::to_string(w.winningPulls) + " win " + std::to_string(w.winDown) + "," +
               std::to_string(w.winSide) + " force " + std::to_string(w.weakestWinForce);
        for (std::size_t p = 0; p < w.winsAtPull.size(); ++p)
            out += " | " + std::to_string(w.winsAtPull[p]) + " won " + std::to_string(w.failsAtPull[p]) +
                   " failed";
        out += "\n";
    }
    return out;
}

// Five pulls times five aims, 75 px apart: coarse, yet every sampled wall has a win on it.
constexpr int kCoarseGrid = 5;
constexpr int kLastLevelATapMayWin = 10;
constexpr int kPowerWindowLevel = 91;

struct StageSample {
    int stage;
    std::vector<int> levels;
};
// Walls from the start, the middle and the end of a stage, and one wall from each other catapult
// spot: a sanitizer build plays these 125 attempts in a few minutes on two cores.
const StageSample kSamples[] = {{1, {3, 44, 98}}, {2, {41}}, {3, {50}}};
}  // namespace

TEST(Solver, SampledWallsAreWonFromTheirCatapultSpotAndOnlyTheFirstLevelsByATap) {
    for (const StageSample& sample : kSamples) {
        SolveRequest request = Sample(sample.levels, kCoarseGrid, Cores());
        request.stage = sample.stage;
        for (const WallResult& w : SolveWalls(request)) {
            const std::string where = "stage " + std::to_string(sample.stage) + ": " + w.wall;
            EXPECT_TRUE(w.error.empty()) << where << ": " << w.error;
            EXPECT_EQ(w.attempts, 25) << where;
            EXPECT_TRUE(w.hasWin) << where << " best " << w.bestHits << " of target " << w.target << " at "
                                  << w.bestDown << ", " << w.bestSide;
            // A tap may win only the first levels; later ones want a judged pull.
            if (std::stoi(w.wall.substr(3)) > kLastLevelATapMayWin) {
                EXPECT_FALSE(w.tapWins) << where;
            }
        }
    }
}

// The power window of a small wall late in the stage, pull by pull down a grid 45 px a step: a
// soft pull (225 px, force 10.5) lands short and rolls in too weak, a judged one (360 px, 16.8)
// wins from some aim, and the full stroke (720 px, 33.6) throws the ball over the wall at every
// aim, which fails the run as too strong.
TEST(Solver, AWeakPullFallsShortAJudgedOneWinsAndAFullStrokeIsTooStrong) {
    SolveRequest request = Sample({kPowerWindowLevel}, 17, Cores());
    request.sides = 9;
    const WallResult w = SolveWalls(request).front();
    ASSERT_EQ(w.winsAtPull.size(), 17u);
    const std::size_t soft = 5, judged = 8, full = 16;
    EXPECT_EQ(w.winsAtPull[soft], 0) << Table({w});
    EXPECT_EQ(w.failsAtPull[soft], 0) << Table({w});
    EXPECT_GT(w.winsAtPull[judged], 0) << Table({w});
    EXPECT_EQ(w.winsAtPull[full], 0) << Table({w});
    EXPECT_EQ(w.failsAtPull[full], 9) << Table({w});
}

// The drag the table names is the win its force and crash columns speak of: played again alone,
// it wins with that force and leaves the wall the same way.
TEST(Solver, TheWinningDragIsTheWeakestWin) {
    const WallResult w = SolveWalls(Sample({3}, kCoarseGrid, Cores())).front();
    ASSERT_TRUE(w.hasWin) << Table({w});
    GameSession session(InMemoryOptions(), false);
    session.Begin();
    AttemptSpec plan;
    plan.level = 3;
    plan.dragDown = w.winDown;
    plan.dragSide = w.winSide;
    session.store().SetInt("gwk_maxLvlStg1", 100);
    const AttemptResult r = PlayAttempt(session, plan);
    EXPECT_TRUE(r.won) << r.ToJson();
    EXPECT_FLOAT_EQ(r.forceX, w.weakestWinForce) << Table({w});
    EXPECT_EQ(r.hits, w.winHits);
    EXPECT_EQ(r.crashedHits, w.winCrashed);
}

TEST(Solver, ADailyWallFallsWhole) {
    SolveRequest request = Sample({5}, kCoarseGrid, Cores());
    request.daily = true;
    for (const WallResult& w : SolveWalls(request)) {
        EXPECT_TRUE(w.hasWin) << w.wall << " best " << w.bestHits << " of " << w.bricks;
        EXPECT_EQ(w.target, w.bricks) << w.wall;
    }
}

TEST(Solver, ResultsDoNotDependOnTheNumberOfThreads) {
    EXPECT_EQ(Table(SolveWalls(Sample({3, 45}, 2, 1))), Table(SolveWalls(Sample({3, 45}, 2, 3))));
}

// The data is read once for all the threads: when it is malformed, every wall says so and none is won.
TEST(Solver, MalformedSceneDataIsReportedForEveryWall) {
    TempDir assets;
    std::ofstream(assets.File("scene.json")) << "{ \"objects\": [ }";
    SolveRequest request = Sample({1, 2}, 1, 2);
    request.session.assetsDir = assets.path();
    const std::vector<WallResult> walls = SolveWalls(request);
    ASSERT_EQ(walls.size(), 2u);
    for (const WallResult& w : walls) {
        EXPECT_EQ(w.error.rfind(assets.File("scene.json") + ":1:", 0), 0u) << w.wall << ": " << w.error;
        EXPECT_EQ(w.attempts, 1) << w.wall;
        EXPECT_FALSE(w.hasWin) << w.wall;
    }
}

TEST(Solver, TheGridRunsFromATapToAFullStrokeWithTheStraightAimAmongItsColumns) {
    auto drags = GridDrags(2);
    ASSERT_EQ(drags.size(), 6u);
    EXPECT_EQ(drags.front(), (std::pair<float, float>{0, -150}));
    EXPECT_EQ(drags[1], (std::pair<float, float>{0, 0}));
    EXPECT_EQ(drags.back(), (std::pair<float, float>{720, 150}));
}
