#include "app/Solver.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

#include "app/GameSession.h"
#include "app/WallBricks.h"
#include "engine/scene/SceneLoader.h"
#include "engine/storage/KeyValueStore.h"

namespace {
// The longest stroke a finger makes down the landscape screen, and the widest sideways aim that
// still keeps a ball on the track.
constexpr float kFullStroke = 720;
constexpr float kWidestSide = 150;

SessionOptions WorkerOptions(const SolveRequest& request) {
    SessionOptions o = request.session;
    o.dataDir = ":memory:";
    if (o.language.empty()) o.language = "English";
    return o;
}

AttemptSpec PlanOf(const SolveRequest& request, int level, std::pair<float, float> drag) {
    AttemptSpec plan;
    plan.mode = request.daily ? 4 : 1;
    plan.stage = request.stage;
    plan.level = level;
    plan.ball = request.ball;
    plan.dragDown = drag.first;
    // The launch forces do not depend on the ball, so neither does the span of the aims: a
    // heavier ball flies slower and drifts aside as far for the same drag.
    plan.dragSide = drag.second;
    return plan;
}

std::string WallName(const SolveRequest& request, int level) {
    return (request.daily ? "extralvl" : "lvl") + std::to_string(level);
}

// Plays on a session that has loaded, fresh or just reset, which gives the same start: building
// from a load that succeeded cannot fail.
AttemptResult PlayOne(GameSession& session, const SolveRequest& request, const AttemptSpec& plan) {
    session.Begin();
    // The wall's own figures, not the unlock a first-run save would make of it.
    session.store().SetInt("gwk_maxLvlStg" + std::to_string(request.stage), 100);
    return PlayAttempt(session, plan);
}

// The attempts' indexes in the order they are played: the walls with the most bricks first, as a
// hit costs many times a miss and more so the more bricks fly. The attempts left at the end are
// then short ones, and no thread still plays a long one while the others are done.
std::vector<int> PlayOrder(const engine::Scene& scene, const SolveRequest& request, int perWall) {
    std::vector<std::pair<int, std::size_t>> walls;
    for (std::size_t w = 0; w < request.levels.size(); ++w) {
        const engine::GameObject* wall = scene.Find(WallName(request, request.levels[w]));
        walls.emplace_back(wall ? CountBricks(*wall) : 0, w);
    }
    std::stable_sort(walls.begin(), walls.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<int> order;
    order.reserve(walls.size() * static_cast<std::size_t>(perWall));
    for (const auto& [bricks, w] : walls)
        for (int d = 0; d < perWall; ++d) order.push_back(static_cast<int>(w) * perWall + d);
    return order;
}

// One row a wall: the attempts' results, which stand in wall and grid order.
std::vector<WallResult> Summarize(const SolveRequest& request, int perWall,
                                  const std::vector<AttemptResult>& results) {
    std::vector<WallResult> walls;
    for (std::size_t w = 0; w < request.levels.size(); ++w) {
        WallResult out;
        out.pulls = std::max(request.grid, 1);
        const int perPull = perWall / out.pulls;
        out.winsAtPull.assign(static_cast<std::size_t>(out.pulls), 0);
        out.failsAtPull.assign(static_cast<std::size_t>(out.pulls), 0);
        std::set<float> winningDowns;
        out.wall = WallName(request, request.levels[w]);
        for (int d = 0; d < perWall; ++d) {
            const AttemptResult& r =
                results[w * static_cast<std::size_t>(perWall) + static_cast<std::size_t>(d)];
            if (!r.error.empty() && out.error.empty()) out.error = r.error;
            out.bricks = r.bricks;
            out.target = std::max(out.target, r.target);
            if (d == 0 || r.hits > out.bestHits) {
                out.bestHits = r.hits;
                out.bestDown = r.plan.dragDown;
                out.bestSide = r.plan.dragSide;
            }
            ++out.attempts;
            const auto pull = static_cast<std::size_t>(d / perPull);
            out.fails += r.failed;
            out.failsAtPull[pull] += r.failed;
            if (!r.won) continue;
            ++out.wins;
            ++out.winsAtPull[pull];
            winningDowns.insert(r.plan.dragDown);
            out.tapWins |= r.plan.dragDown == 0 && r.plan.dragSide == 0;
            // The weakest win stands for the wall; of equal forces, the first in the grid.
            if (out.hasWin && r.forceX >= out.weakestWinForce) continue;
            out.hasWin = true;
            out.weakestWinForce = r.forceX;
            out.winDown = r.plan.dragDown;
            out.winSide = r.plan.dragSide;
            out.winHits = r.hits;
            out.winCrashed = r.crashedHits;
        }
        out.winningPulls = static_cast<int>(winningDowns.size());
        walls.push_back(out);
    }
    return walls;
}
}  // namespace

std::vector<std::pair<float, float>> GridDrags(int grid, int sidesWanted) {
    grid = std::max(grid, 1);
    // An odd number of sideways columns, so the straight aim is always among them.
    if (sidesWanted <= 0) sidesWanted = grid;
    const int sides = sidesWanted % 2 ? sidesWanted : sidesWanted + 1;
    std::vector<std::pair<float, float>> drags;
    for (int i = 0; i < grid; ++i) {
        float down =
            grid == 1 ? kFullStroke : kFullStroke * static_cast<float>(i) / static_cast<float>(grid - 1);
        for (int j = 0; j < sides; ++j) {
            float side = sides == 1
                             ? 0
                             : kWidestSide * (2 * static_cast<float>(j) / static_cast<float>(sides - 1) - 1);
            drags.emplace_back(down, side);
        }
    }
    return drags;
}

std::vector<WallResult> SolveWalls(const SolveRequest& request,
                                   const std::function<void(int done, int total)>& progress) {
    const std::vector<std::pair<float, float>> drags = GridDrags(request.grid, request.sides);
    const int perWall = static_cast<int>(drags.size());
    const int total = perWall * static_cast<int>(request.levels.size());
    std::vector<AttemptResult> results(static_cast<std::size_t>(total));

    auto planAt = [&](int i) {
        return PlanOf(request, request.levels[static_cast<std::size_t>(i / perWall)],
                      drags[static_cast<std::size_t>(i % perWall)]);
    };
    // The data is read and checked once; every thread's session builds its scene from that read,
    // which they share (unchanged) instead of each holding a copy of its own.
    GameSession first(WorkerOptions(request), false);
    try {
        first.Load();
    } catch (const engine::SceneLoadError& e) {
        for (int i = 0; i < total; ++i) {
            results[static_cast<std::size_t>(i)].plan = planAt(i);
            results[static_cast<std::size_t>(i)].error = e.what();
        }
        return Summarize(request, perWall, results);
    }
    const std::vector<int> order = PlayOrder(first.scene(), request, perWall);

    std::atomic<int> next{0};
    std::mutex mutex;
    std::condition_variable changed;
    int done = 0;
    // One session a thread, reset between attempts: building its scene again costs far less than
    // reading and checking the scene data for every attempt.
    auto work = [&](GameSession& session) {
        bool used = false;
        for (int n = next++; n < total; n = next++) {
            if (used) session.Reset();
            used = true;
            const int i = order[static_cast<std::size_t>(n)];
            AttemptResult r = PlayOne(session, request, planAt(i));
            std::lock_guard<std::mutex> lock(mutex);
            results[static_cast<std::size_t>(i)] = std::move(r);
            ++done;
            changed.notify_one();
        }
    };
    std::vector<std::thread> pool;
    pool.emplace_back(work, std::ref(first));
    for (int j = 1; j < std::max(1, request.jobs); ++j)
        pool.emplace_back([&] {
            GameSession own(WorkerOptions(request), first);
            work(own);
        });
    {
        std::unique_lock<std::mutex> lock(mutex);
        while (done < total) {
            changed.wait(lock);
            if (progress) progress(done, total);
        }
    }
    for (auto& t : pool) t.join();
    return Summarize(request, perWall, results);
}
