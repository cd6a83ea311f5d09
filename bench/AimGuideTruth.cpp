// The aim guide: what one recomputation of it costs while the finger moves (a ghost flight of the
// ball to the wall's front and the marks laid along it), and the whole grid of drags that holds it
// to its word, reported as counters: the worst gap between where the guide said the ball would
// cross the wall's front and where it did, over the drags that reached it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <thread>

#include "AimGuide.h"
#include "Controls.h"
#include "ResourceManager.h"
#include "app/GameSession.h"
#include "app/GuideGrid.h"

namespace {

SessionOptions Options() {
    SessionOptions options;
    options.dataDir = ":memory:";
    options.language = "English";
    return options;
}

// Arguments: stage, level, pull in pixels down the screen.
void BM_GuideRecompute(benchmark::State& state) {
    GameSession session(Options(), false);
    session.Begin();
    AttemptSpec plan;
    plan.stage = static_cast<int>(state.range(0));
    plan.level = static_cast<int>(state.range(1));
    plan.dragDown = static_cast<float>(state.range(2));
    plan.dragFrames = 600;  // the finger is still down when the timing starts
    if (std::string why = StartAttempt(session, plan); !why.empty()) {
        state.SkipWithError(why.c_str());
        return;
    }
    session.RunFrames(300);
    engine::Scene& scene = session.scene();
    auto& controls = *scene.FindWithTag("Internal")->GetComponent<Graniteworks::Controls>();
    auto& guide = *scene.Find("AimGuide")->GetComponent<Graniteworks::AimGuide>();
    float substeps = 0;
    int i = 0;
    for (auto _ : state) {
        // A finger moving one pixel a frame, back and forth: every frame a new aim.
        controls.rotationY = (i++ % 2) ? 0.02f : -0.02f;
        guide.LateUpdate();
        substeps += static_cast<float>(guide.flight().substeps);
    }
    state.counters["substeps_per_flight"] = substeps / static_cast<float>(state.iterations());
    state.counters["crosses_wall"] = guide.predictedZ() ? 1 : 0;
}
BENCHMARK(BM_GuideRecompute)
    ->Args({1, 1, 0})
    ->Args({1, 55, 300})
    ->Args({2, 55, 500})
    ->Args({3, 99, 720})
    ->Unit(benchmark::kMillisecond);

// Arguments: levels spread over the stage, pulls from 0 to 720 px, side aims from -150 to 150 px;
// all three stages.
void BM_GuideGrid(benchmark::State& state) {
    GuideGridRequest request;
    request.session = Options();
    {
        GameSession probe(Options(), false);
        probe.Begin();
        auto* counts = probe.scene().FindWithTag("Internal")->GetComponent<Graniteworks::ResourceManager>();
        for (int s = 1; s <= counts->maxStgCount; ++s) request.stages.push_back(s);
        for (float level :
             Spread(1, static_cast<float>(counts->maxLvlCount), static_cast<int>(state.range(0))))
            request.levels.push_back(static_cast<int>(level + 0.5f));
    }
    request.pulls = Spread(0, 720, static_cast<int>(state.range(1)));
    request.sides = Spread(-150, 150, static_cast<int>(state.range(2)));
    request.jobs = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 6u));
    GuideGridResult r;
    for (auto _ : state) r = CheckGuideGrid(request);
    state.counters["attempts"] = r.attempts;
    state.counters["reached"] = r.reached;
    state.counters["unforeseen"] = r.unforeseen;
    state.counters["phantoms"] = r.phantoms;
    state.counters["worst_error"] = r.worstError;
    state.counters["beyond_allowed"] = r.beyondAllowed;
    state.counters["misjudged"] = r.misjudged;
    for (const AttemptResult& a : r.results)
        if (a.guide.actual &&
            (!a.guide.predicted || std::fabs(*a.guide.predicted - *a.guide.actual) > request.allowed))
            std::printf("beyond: %s\n", a.ToJson().c_str());
}
BENCHMARK(BM_GuideGrid)->Args({10, 10, 9})->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
