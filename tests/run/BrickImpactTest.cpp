// Dust and chips where a brick of the wall is first knocked out of place.
#include <gtest/gtest.h>

#include "BrickImpact.h"
#include "engine/world/ParticleSystem.h"
#include "support/RunFixture.h"

namespace {

using engine::ParticleSystem;
using engine::Vector3;

struct ImpactRun {
    // Made with false so that the run does not begin by itself: the effects object and its two
    // particle systems must exist and be linked before Begin is called below.
    RunFixture f{false};
    ParticleSystem* dust = nullptr;
    ParticleSystem* chips = nullptr;

    ImpactRun() {
        engine::GameObject& effects = f.scene->CreateObject("BrickImpact");
        auto& impact = effects.AddComponent<Graniteworks::BrickImpact>();
        dust = impact.dust = &f.scene->CreateObject("BrickDust", &effects).AddComponent<ParticleSystem>();
        chips = impact.chips = &f.scene->CreateObject("BrickChips", &effects).AddComponent<ParticleSystem>();
        f.Begin();
        f.bricks->PrepareCurrentLevel();  // held in place: only the test moves the bricks
    }
    // Shifts the brick one unit from wherever it stands now, so a second call moves it further.
    void Knock(const std::string& brick) {
        engine::Transform& t = f.Object(brick).transform();
        t.SetPosition(t.position() + Vector3{1, 0, 0});
    }
};

TEST(BrickImpact, AFirstHitRaisesDustAndChipsInTheBricksOwnColourOnce) {
    ImpactRun run;
    run.Knock("lvl1brick2");
    run.f.Frames(2);
    EXPECT_TRUE(run.dust->bursts().empty()) << "no hit counts before the finish, and none raises dust";

    // The brick is still out of place from the earlier knock, so setting the flag is enough for
    // the next frame to count it.
    run.f.run->finishCameraActive = true;
    run.f.Frames(1);
    ASSERT_EQ(run.dust->bursts().size(), 1u);
    ASSERT_EQ(run.chips->bursts().size(), 1u);
    const engine::ParticleBurst& dust = run.dust->bursts().front();
    EXPECT_LT(Vector3::Distance(dust.position, run.f.Object("lvl1brick2").transform().position()), 1e-4f);
    EXPECT_FLOAT_EQ(dust.time, run.f.scene->time().time());
    const engine::Color red = run.f.scene->resources().FindMaterial("BrickRed")->color;
    const engine::Color tint = run.chips->bursts().front().tint;
    EXPECT_EQ(tint.r, red.r) << "the chips are of the brick as it stood, not of its counted colour";
    EXPECT_EQ(tint.g, red.g);
    EXPECT_EQ(tint.b, red.b);

    // Brick 2 now stands two units off but has had its burst. Only brick 3 is new, so the total
    // goes from 1 to 2 and stays there over three frames.
    run.Knock("lvl1brick2");
    run.Knock("lvl1brick3");
    run.f.Frames(3);
    EXPECT_EQ(run.dust->bursts().size(), 2u) << "the first brick once, the second once";
}

// No BrickImpact is added here: the count still rises to 1 and no error is logged, so counting
// does not depend on the effects.
TEST(BrickImpact, ASceneWithoutTheEffectsCountsItsHitsAsBefore) {
    RunFixture f;
    f.bricks->PrepareCurrentLevel();
    f.run->finishCameraActive = true;
    engine::Transform& t = f.Object("lvl1brick1").transform();
    t.SetPosition(t.position() + Vector3{1, 0, 0});
    f.Frames(2);
    EXPECT_EQ(f.bricks->GetBricksMovedCount(), 1);
    EXPECT_EQ(f.ErrorCount(), 0);
}

}  // namespace
