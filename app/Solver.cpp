#include "app/Solver.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

#include "app/GameSession.h"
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

// Plays on a session that is fresh or has just been reset, which gives the same start.
AttemptResult PlayOne(GameSession& session, const SolveRequest& request, int level,
                      std::pair<float, float> drag) {
    AttemptSpec plan;
    plan.mode = request.daily ? 4 : 1;
    plan.stage = request.stage;
    plan.level = level;
    plan.ball = request.ball;
    plan.dragDown = drag.first;
    // The launch forces do not depend on the ball, so neither does the span of the aims: a
    // heavier ball flies slower and drifts aside as far for the same drag.
    plan.dragSide = drag.second;
    try {
        session.Begin();
    } catch (const engine::SceneLoadError& e) {
        AttemptResult r;
        r.plan = plan;
        r.error = e.what();
        return r;
    }
    // The wall's own figures, not the unlock a first-run save would make of it.
    session.store().SetInt("gwk_maxLvlStg" + std::to_string(request.stage), 100);
    return PlayAttempt(session, plan);
}
}  // namespace

std::vector<std::pair<float, float>> GridDrags(int grid) {
    grid = std::max(grid, 1);
    // An odd number of sideways columns, so the straight aim is always among them.
    const int sides = grid % 2 ? grid : grid + 1;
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
    const std::vector<std::pair<float, float>> drags = GridDrags(request.grid);
    const int perWall = static_cast<int>(drags.size());
    const int total = perWall * static_cast<int>(request.levels.size());
    std::vector<AttemptResult> results(static_cast<std::size_t>(total));

    std::atomic<int> next{0};
    std::mutex mutex;
    std::condition_variable changed;
    int done = 0;
    auto work = [&] {
        // One session a thread, reset between attempts: building its scene again from its first
        // load costs far less than reading and checking the scene data for every attempt. Each
        // thread reads the data itself: the others would wait for a shared load all the same, and
        // no thread then touches what another builds from.
        GameSession session(WorkerOptions(request), false);
        bool used = false;
        for (int i = next++; i < total; i = next++) {
            if (used) session.Reset();
            used = true;
            int wall = i / perWall, drag = i % perWall;
            AttemptResult r = PlayOne(session, request, request.levels[static_cast<std::size_t>(wall)],
                                      drags[static_cast<std::size_t>(drag)]);
            std::lock_guard<std::mutex> lock(mutex);
            results[static_cast<std::size_t>(i)] = std::move(r);
            ++done;
            changed.notify_one();
        }
    };
    std::vector<std::thread> pool;
    for (int j = 0; j < std::max(1, request.jobs); ++j) pool.emplace_back(work);
    {
        std::unique_lock<std::mutex> lock(mutex);
        while (done < total) {
            changed.wait(lock);
            if (progress) progress(done, total);
        }
    }
    for (auto& t : pool) t.join();

    std::vector<WallResult> walls;
    for (std::size_t w = 0; w < request.levels.size(); ++w) {
        WallResult out;
        out.pulls = std::max(request.grid, 1);
        const int perPull = perWall / out.pulls;
        out.winsAtPull.assign(static_cast<std::size_t>(out.pulls), 0);
        out.failsAtPull.assign(static_cast<std::size_t>(out.pulls), 0);
        std::set<float> winningDowns;
        out.wall = (request.daily ? "extralvl" : "lvl") + std::to_string(request.levels[w]);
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
            if (!out.hasWin || r.forceX < out.weakestWinForce) out.weakestWinForce = r.forceX;
            if (!out.hasWin) {
                out.hasWin = true;
                out.winDown = r.plan.dragDown;
                out.winSide = r.plan.dragSide;
            }
        }
        out.winningPulls = static_cast<int>(winningDowns.size());
        walls.push_back(out);
    }
    return walls;
}
