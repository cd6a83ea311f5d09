/*
 * Checks the life of a brick wall: placed at the playing spot or parked far away, held, freed,
 * struck by the ball, counted and put back. PrepareCurrentLevel places and holds the current wall,
 * UnfreezeLvl lets it move and FreezeLvl takes the bodies away again, while StartAttempt leads to
 * a freed wall. Moved bricks are counted only once finishCameraActive is set, either by a test or
 * by the ball entering the finish zone. Tests therefore choose between stepping real physics and
 * moving bricks by hand.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Brick.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/world/Camera.h"
#include "engine/world/MeshRenderer.h"
#include "support/RunFixture.h"

namespace {

using engine::Vector3;
using Graniteworks::Brick;

const Vector3 kPlayingSpot{40, 0.6f, 0};
// Parking places lie 5000 apart along z, so wall 100 waits at z = 500000. Whole numbers of that
// size are exact in a float, which keeps the 0.001 tolerance meaningful there.
Vector3 Parked(int n) {
    return {0, 1.05f, 5000.0f * n};
}

void ExpectNear(Vector3 a, Vector3 b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-3f) << what;
}

// Returns a copy of the world position at the moment of the call, so a saved result does not
// follow the object.
Vector3 At(RunFixture& f, const std::string& name) {
    return f.Object(name).transform().position();
}

TEST(Walls, OnlyTheCurrentWallStandsAtThePlayingSpot) {
    RunFixture f;
    f.SetStandardLevel(1, 3);
    f.bricks->PrepareCurrentLevel();
    ExpectNear(At(f, "lvl3"), kPlayingSpot, "lvl3");
    ExpectNear(At(f, "lvl1"), Parked(1), "lvl1");
    ExpectNear(At(f, "lvl100"), Parked(100), "lvl100");
    ExpectNear(At(f, "extralvl3"), Parked(3), "extralvl3");

    // The same fixture is switched to the daily wall, so the second preparation must also send the
    // standard wall 3 away from the playing spot.
    f.store.SetInt("gwk_gameType", 4);
    f.store.SetInt("gwk_currentLvlDaily", 3);
    f.bricks->PrepareCurrentLevel();
    ExpectNear(At(f, "extralvl3"), kPlayingSpot, "daily wall 3");
    ExpectNear(At(f, "lvl3"), Parked(3), "standard wall 3 shares the parking place");
    EXPECT_EQ(f.ErrorCount(), 0);
}

TEST(Walls, BricksOfParkedWallsHaveNoPhysicsAndDoNotCount) {
    RunFixture f;
    f.SetStandardLevel(1, 1);
    f.bricks->PrepareCurrentLevel();
    // Freeing level 1 first gives its bricks live bodies, so the switch to level 3 has something
    // to take away.
    f.bricks->UnfreezeLvl();
    f.SetStandardLevel(1, 3);
    f.bricks->PrepareCurrentLevel();
    for (const char* name : {"lvl1brick1", "lvl1brick2", "lvl1brick3", "extralvl3brick1"}) {
        engine::GameObject& brick = f.Object(name);
        // The body is removed altogether, whereas the collider and the Brick component stay on the
        // object and are only disabled.
        EXPECT_EQ(brick.GetComponent<engine::Rigidbody>(), nullptr) << name;
        EXPECT_FALSE(brick.GetComponent<engine::BoxCollider>()->enabled()) << name;
        EXPECT_FALSE(brick.GetComponent<Brick>()->enabled()) << name;
        EXPECT_EQ(brick.GetComponent<Brick>()->touchedMaterial,
                  f.scene->resources().FindMaterial("GreenMaterial"));
    }
    // Only the first of box, sphere and mesh is switched.
    f.SetStandardLevel(1, 1);
    f.bricks->PrepareCurrentLevel();
    EXPECT_FALSE(f.Object("lvl3brick2").GetComponent<engine::BoxCollider>()->enabled());
    // This brick has both a box and a sphere: with its wall parked the box goes off while the
    // sphere keeps its state.
    EXPECT_TRUE(f.Object("lvl3brick2").GetComponent<engine::SphereCollider>()->enabled());
}

TEST(Walls, TheCurrentWallIsHeldUntilUnfrozenAndStandsStillWhenFrozen) {
    RunFixture f;
    f.StartAttempt();  // level 1 of a fresh installation
    engine::GameObject& brick = f.Object("lvl1brick2");
    auto* body = brick.GetComponent<engine::Rigidbody>();
    // An assertion that ends the test, because the lines after it dereference the pointer.
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->isKinematic());
    EXPECT_TRUE(body->useGravity());
    EXPECT_TRUE(body->detectCollisions());
    EXPECT_FLOAT_EQ(body->mass(), 0.1f);
    EXPECT_FLOAT_EQ(body->angularDrag(), 0.05f);
    EXPECT_TRUE(brick.GetComponent<engine::BoxCollider>()->enabled());
    EXPECT_TRUE(brick.GetComponent<Brick>()->enabled());

    f.bricks->PrepareCurrentLevel();
    ASSERT_NE(brick.GetComponent<engine::Rigidbody>(), nullptr);
    // The body is looked up again instead of reusing the earlier pointer, so the check holds even
    // if preparing replaced the component. Being kinematic is what holds the wall here, since the
    // body itself exists.
    EXPECT_TRUE(brick.GetComponent<engine::Rigidbody>()->isKinematic());
    f.bricks->FreezeLvl();
    // Freezing differs from holding: the body is gone, but the collider stays on.
    EXPECT_EQ(brick.GetComponent<engine::Rigidbody>(), nullptr);
    EXPECT_TRUE(brick.GetComponent<engine::BoxCollider>()->enabled());
}

TEST(Walls, TheFreedWallSleepsWhileThePlayerAimsAndWakesWhereTheBallLands) {
    RunFixture f;
    f.StartAttempt();
    const char* const names[] = {"lvl1brick1", "lvl1brick2", "lvl1brick3"};
    std::vector<Vector3> rest;
    // Rest positions are taken before the frames of aiming run, so even a small settling of the
    // wall would show.
    for (const char* name : names) rest.push_back(At(f, name));
    f.Frames(180);  // three seconds of aiming: longer than a body takes to fall asleep by itself
    for (std::size_t i = 0; i < std::size(names); ++i) {
        EXPECT_TRUE(f.Object(names[i]).GetComponent<engine::Rigidbody>()->IsSleeping()) << names[i];
        // Compared exactly, without a tolerance, because a sleeping body must not drift at all.
        EXPECT_EQ(At(f, names[i]), rest[i]) << names[i];
    }

    f.run->DropBall(0, 0);
    // DropBall has to come first, as the ball is frozen until it is released. It is then placed 3
    // units above the middle brick and given 60 frames to fall onto it.
    f.Ball().transform().SetPosition(rest[1] + Vector3{0, 3, 0});
    f.Frames(60);
    EXPECT_FALSE(f.Object("lvl1brick2").GetComponent<engine::Rigidbody>()->IsSleeping());
    EXPECT_NE(At(f, "lvl1brick2"), rest[1]);
}

TEST(Walls, PreparingPutsKnockedBricksBackAtRest) {
    RunFixture f;
    f.StartAttempt();
    engine::GameObject& brick = f.Object("lvl1brick1");
    Brick& state = *brick.GetComponent<Brick>();
    // Remembered before the material is overwritten below, since the test has no other record of
    // it.
    const engine::Material* rest = brick.GetComponent<engine::MeshRenderer>()->material;
    brick.transform().SetPosition({47, 3, 2});
    brick.transform().SetLocalEulerAngles({0, 30, 80});
    brick.GetComponent<engine::MeshRenderer>()->material = state.touchedMaterial;
    // The flags are raised along with the displaced position, rotation and material, so the brick
    // looks as if it had already been counted. Preparing must undo all five, or the brick could
    // not count again in the next attempt.
    state.objectMoved = state.initTimeSet = true;
    f.Frames(3);
    f.bricks->PrepareCurrentLevel();
    ExpectNear(brick.transform().position(), {40, 0.25f, -1}, "rest position");
    EXPECT_LT(engine::Quaternion::Angle(brick.transform().rotation(), engine::Quaternion::identity()), 0.01f);
    EXPECT_EQ(brick.GetComponent<engine::MeshRenderer>()->material, rest);
    EXPECT_FALSE(state.objectMoved);
    EXPECT_FALSE(state.initTimeSet);
}

TEST(Walls, ABrickCountsWhenItMovesStrictlyMoreThanTheThresholdAlongX) {
    struct Case {
        Vector3 push;
        bool counts;
    };
    // The distance along x counts in both directions and must exceed 0.4: 0.4 itself does not
    // count, 0.41 does. Moves of 5 along z or 3 along y leave the brick uncounted.
    const Case cases[] = {{{0.4f, 0, 0}, false},  {{0.41f, 0, 0}, true}, {{-0.4f, 0, 0}, false},
                          {{-0.41f, 0, 0}, true}, {{0, 0, 5}, false},    {{0, 3, 0}, false}};
    for (const Case& c : cases) {
        RunFixture f;
        f.bricks->PrepareCurrentLevel();  // held in place, no body: only the test moves it
        // Wall and brick at x = 0, where a push of 0.4 is exactly 0.4 in floats too.
        f.Object("lvl1").transform().SetPosition({0, 0.6f, 0});
        engine::GameObject& brick = f.Object("lvl1brick2");
        // The displacement is measured from lastPos. With the wall moved from x = 40 to 0, the old
        // value would make even an unpushed brick appear 40 units away.
        brick.GetComponent<Brick>()->lastPos = {0, 0.25f, 0};
        brick.transform().SetPosition(c.push + Vector3{0, 0.25f, 0});
        f.run->finishCameraActive = true;
        f.Frames(2);
        EXPECT_EQ(brick.GetComponent<Brick>()->objectMoved, c.counts)
            << c.push.x << ", " << c.push.y << ", " << c.push.z;
    }
}

TEST(Walls, MovedBricksAddHitsAndCoinsOnceEachWithOneSound) {
    RunFixture f;
    f.bricks->PrepareCurrentLevel();
    for (const char* name : {"lvl1brick1", "lvl1brick2", "lvl1brick3"})
        f.Object(name).transform().SetPosition(At(f, name) + Vector3{1, 0, 0});
    f.Frames(2);
    EXPECT_EQ(f.bricks->GetBricksMovedCount(), 0) << "nothing counts before the ball reaches the finish";

    f.run->finishCameraActive = true;
    // Five frames pass with the bricks still displaced. Counting again in a later frame would push
    // the totals beyond 3 bricks and 33 points.
    f.Frames(5);
    EXPECT_EQ(f.bricks->GetBricksMovedCount(), 3);
    EXPECT_EQ(f.bricks->GetScore(), 33);
    EXPECT_EQ(f.SoundsPlayed("bricksHit"), 1);
    EXPECT_EQ(f.Object("lvl1brick1").GetComponent<engine::MeshRenderer>()->material,
              f.scene->resources().FindMaterial("GreenMaterial"));

    f.bricks->ResetBricksPos();
    EXPECT_EQ(f.bricks->GetBricksMovedCount(), 0);
    EXPECT_EQ(f.bricks->GetScore(), 0);
    // The brick stays at x = 41, one unit from its rest at 40: ResetBricksPos clears the totals,
    // and putting bricks back is left to PrepareCurrentLevel.
    ExpectNear(At(f, "lvl1brick1"), {41, 0.25f, -1}, "resetting the counters moves no brick");
}

// The ball, released, falls into the finish zone from above.
void DropIntoFinishZone(RunFixture& f) {
    f.Ball().transform().SetPosition(RunFixture::kFinishZoneAt + Vector3{0, 4, 0});
    // Steps one frame at a time and stops as soon as the finish begins, with 120 frames as the
    // limit. If the flag is already set, no frame runs at all.
    for (int i = 0; i < 120 && !f.run->finishCameraActive; ++i) f.Frames(1);
}

TEST(Walls, TheFinishZoneStartsTheFinishOnce) {
    RunFixture f;
    f.StartAttempt();
    f.run->DropBall(0, 0);
    DropIntoFinishZone(f);
    ASSERT_TRUE(f.run->finishCameraActive);
    EXPECT_TRUE(f.run->finishCamera->enabled());
    EXPECT_FALSE(f.run->initCamera->enabled());
    EXPECT_FLOAT_EQ(f.scene->time().timeScale(), 0.5f);
    EXPECT_FLOAT_EQ(f.scene->time().fixedDeltaTime(), 0.01f);
    // Saved after the first entry, to be compared exactly after the second.
    const float finishedAt = f.run->successDialogInitTime;
    const int topSpeed = f.run->maxSpeed;

    // The ball is taken out of the zone for three frames, so that coming back is a new entry and
    // not a continued stay.
    f.Ball().transform().SetPosition({0, 1, 40});
    f.Frames(3);
    DropIntoFinishZone(f);
    // The flag is still set, so the helper only placed the ball; the second fall happens in these
    // frames.
    f.Frames(120);
    EXPECT_EQ(f.run->successDialogInitTime, finishedAt);
    EXPECT_EQ(f.run->maxSpeed, topSpeed);
}

}  // namespace
