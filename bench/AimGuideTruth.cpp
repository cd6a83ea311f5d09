// The aim guide: what a whole ghost flight of a shot to the wall's front costs, what the guide's
// work in a frame costs while the finger moves (its flights fly a budget of work a frame), and the
// whole grid of drags that holds it to its word, reported as counters: the worst gap between where
// the guide said the ball would cross the wall's front and where it did, over the drags that
// reached it.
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
#include "engine/core/Scene.h"
#include "engine/physics/GhostRun.h"

namespace {

SessionOptions Options() {
    SessionOptions options;
    options.dataDir = ":memory:";
    options.language = "English";
    return options;
}

// The shipped scene aimed at a wall with the finger still down after a pull of `pull` pixels.
struct Aiming {
    GameSession session{Options(), false};
    Graniteworks::Controls* controls = nullptr;
    Graniteworks::AimGuide* guide = nullptr;

    Aiming(int stage, int level, float pull, benchmark::State& state) {
        session.Begin();
        AttemptSpec plan;
        plan.stage = stage;
        plan.level = level;
        plan.dragDown = pull;
        plan.dragFrames = 600;  // the finger is still down when the timing starts
        if (std::string why = StartAttempt(session, plan); !why.empty()) {
            state.SkipWithError(why.c_str());
            return;
        }
        session.RunFrames(300);
        engine::Scene& scene = session.scene();
        controls = scene.FindWithTag("Internal")->GetComponent<Graniteworks::Controls>();
        guide = scene.Find("AimGuide")->GetComponent<Graniteworks::AimGuide>();
    }
};

// Level 1 tapped, and walls of many bricks and far up the stages pulled harder.
void AimedWalls(benchmark::internal::Benchmark* b) {
    b->Args({1, 1, 0})
        ->Args({1, 55, 300})
        ->Args({2, 55, 500})
        ->Args({3, 99, 720})
        ->Unit(benchmark::kMillisecond);
}

// One whole ghost flight of the shot aimed now, to the wall's front (what a frame would cost if
// the guide flew a new aim in one). Arguments: stage, level, pull in pixels down the screen.
void BM_GhostFlight(benchmark::State& state) {
    Aiming aiming(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                  static_cast<float>(state.range(2)), state);
    if (!aiming.guide) return;
    const auto* front = aiming.guide->flight().crossing ? &*aiming.guide->flight().crossing : nullptr;
    engine::Scene& scene = aiming.session.scene();
    engine::GhostShot shot;
    shot.ball = scene.FindWithTag("Player");
    shot.impulse = *aiming.guide->flownFor();
    shot.swinging = aiming.controls->kausas;
    shot.restRotation = aiming.controls->kausasRotationInit;
    shot.frontX = front ? front->x : 40;
    shot.goal = scene.Find("FinishZone");
    int substeps = 0;
    for (auto _ : state) {
        engine::GhostRun run(scene.physics(), shot, scene.time().fixedDeltaTime());
        run.Fly(1 << 30);
        substeps = run.flight().substeps;
    }
    state.counters["substeps"] = substeps;
}
BENCHMARK(BM_GhostFlight)->Apply(AimedWalls);

// The guide's work in a frame while the finger moves a pixel a frame: what the flights' budget of
// work a frame costs, and the marks laid when one ends. Arguments as above.
void BM_GuideFrame(benchmark::State& state) {
    Aiming aiming(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                  static_cast<float>(state.range(2)), state);
    if (!aiming.guide) return;
    int i = 0;
    for (auto _ : state) {
        aiming.controls->rotationY = (i++ % 2) ? 0.02f : -0.02f;
        aiming.guide->LateUpdate();
    }
}
BENCHMARK(BM_GuideFrame)->Apply(AimedWalls);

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
    std::printf("worst: %s\n", r.worst.ToJson().c_str());
    for (const AttemptResult& a : r.results)
        if (a.guide.actual &&
            (!a.guide.predicted || std::fabs(*a.guide.predicted - *a.guide.actual) > request.allowed))
            std::printf("beyond: %s\n", a.ToJson().c_str());
    for (const AttemptResult& a : r.results)
        if (a.guide.saidTooStrong != a.failed)
            std::printf("misjudged (guide said %s): %s\n", a.guide.saidTooStrong ? "too strong" : "finishes",
                        a.ToJson().c_str());
}
BENCHMARK(BM_GuideGrid)->Args({10, 10, 9})->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
