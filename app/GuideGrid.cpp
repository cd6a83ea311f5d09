/*
 * Plays every combination of stage, level, pull and side as an attempt of its own and tallies how
 * well the aim guide foresaw each. The combinations become one flat list, the scene data is read
 * once, and threads with a session each draw list positions from a shared counter. Every result
 * lands at its plan's position, so the order does not depend on the threads, and the tally starts
 * only once all have joined.
 */
#include "app/GuideGrid.h"

#include <atomic>
#include <cmath>
#include <thread>

#include "app/GameSession.h"
#include "engine/scene/SceneLoader.h"
#include "engine/storage/KeyValueStore.h"

std::vector<float> Spread(float first, float last, int count) {
    std::vector<float> values;
    // Spread(10, 20, 5) gives 10, 12.5, 15, 17.5, 20. A count of one is handled apart because
    // count - 1 would divide by zero; zero or less gives an empty list.
    for (int i = 0; i < count; ++i)
        values.push_back(count == 1 ? first
                                    : first + (last - first) * static_cast<float>(i) /
                                                  static_cast<float>(count - 1));
    return values;
}

GuideGridResult CheckGuideGrid(const GuideGridRequest& request) {
    std::vector<AttemptSpec> plans;
    for (int stage : request.stages)
        for (int level : request.levels)
            for (float pull : request.pulls)
                for (float side : request.sides) {
                    AttemptSpec plan;
                    plan.stage = stage;
                    plan.level = level;
                    plan.ball = request.ball;
                    plan.dragDown = pull;
                    plan.dragSide = side;
                    plans.push_back(plan);
                }
    GuideGridResult out;
    SessionOptions options = request.session;
    options.dataDir = ":memory:";
    if (options.language.empty()) options.language = "English";
    GameSession first(options, false);
    try {
        first.Load();
    } catch (const engine::SceneLoadError& e) {
        out.error = e.what();
        return out;
    }
    // Sized before the threads start, so the vector never moves while they write to their separate
    // elements.
    out.results.resize(plans.size());
    std::atomic<std::size_t> next{0};
    // Each thread's session is reset between attempts, as the solver's are: every attempt starts
    // from what a fresh load gives.
    auto work = [&](GameSession& session) {
        // i is the plan drawn from the shared counter; n counts this session's own attempts, so
        // only its first goes without a Reset.
        for (std::size_t i = next++, n = 0; i < plans.size(); i = next++, ++n) {
            if (n > 0) session.Reset();
            session.Begin();
            // Written again for each attempt, after Begin, because Reset replaces the in-memory
            // store and its values with it.
            session.store().SetInt("gwk_maxLvlStg" + std::to_string(plans[i].stage), 100);
            out.results[i] = PlayAttempt(session, plans[i]);
        }
    };
    std::vector<std::thread> pool;
    pool.emplace_back(work, std::ref(first));
    for (int j = 1; j < request.jobs; ++j)
        pool.emplace_back([&] {
            // Built while `first` may already be playing. That works because it takes only the
            // registry, options and recording, which Reset leaves alone.
            GameSession own(options, first);
            work(own);
        });
    for (auto& t : pool) t.join();

    for (const AttemptResult& r : out.results) {
        ++out.attempts;
        const GuideCheck& g = r.guide;
        if (g.predicted && !g.actual) ++out.phantoms;
        if (g.saidTooStrong != r.failed) ++out.misjudged;
        if (!g.actual) continue;
        ++out.reached;
        if (!g.predicted) {
            ++out.unforeseen;
            continue;
        }
        const float error = std::fabs(*g.predicted - *g.actual);
        if (error > request.allowed) ++out.beyondAllowed;
        // With >=, an error of exactly 0 still fills `worst`, and of equal errors the later
        // attempt is kept.
        if (error >= out.worstError) {
            out.worstError = error;
            out.worst = r;
        }
    }
    return out;
}
