// How a wall came down, brick by brick against the rest poses, and when it has come to rest.
#include <gtest/gtest.h>

#include "Brick.h"
#include "app/WallCrash.h"
#include "engine/physics/Rigidbody.h"
#include "support/RunFixture.h"

namespace {
using engine::Quaternion;
using engine::Vector3;

// The fixture's level 1: three bricks 1 unit long (their longest side), across the track.
struct HeldWall {
    RunFixture f;
    HeldWall() { f.bricks->PrepareCurrentLevel(); }
    engine::GameObject& wall() { return f.Object("lvl1"); }
    void Pose(const std::string& brick, float turnDegrees, Vector3 shift) {
        engine::Transform& t = f.Object(brick).transform();
        t.SetRotation(Quaternion::AngleAxis(turnDegrees, {1, 0, 0}) * t.rotation());
        t.SetPosition(t.position() + shift);
    }
};
}  // namespace

TEST(WallCrash, ABrickTurnedPast45DegreesToppledOneMovedPastItsLengthScatteredAndOneMayDoBoth) {
    struct Case {
        float turn;
        Vector3 shift;
        int toppled, scattered;
    };
    const Case cases[] = {
        {0, {}, 0, 0},
        {44, {}, 0, 0},
        {46, {}, 1, 0},
        {0, {0, 0, 0.99f}, 0, 0},
        {0, {0, 1.01f, 0}, 0, 1},
        {0, {-0.8f, 0, 0.8f}, 0, 1},
        {90, {0, -0.2f, 1.5f}, 1, 1},
    };
    for (const Case& c : cases) {
        HeldWall held;
        held.Pose("lvl1brick2", c.turn, c.shift);
        const WallCrash crash = JudgeCrash(held.wall());
        EXPECT_EQ(crash.toppled, c.toppled) << "turned " << c.turn;
        EXPECT_EQ(crash.scattered, c.scattered) << "turned " << c.turn << ", moved " << c.shift.magnitude();
    }
}

TEST(WallCrash, OnlyCountedBricksThatToppledOrScatteredAreCrashedHits) {
    HeldWall held;
    held.Pose("lvl1brick1", 90, {});
    held.Pose("lvl1brick2", 0, {2, 0, 0});
    held.f.Get<Graniteworks::Brick>("lvl1brick2").objectMoved = true;
    held.f.Get<Graniteworks::Brick>("lvl1brick3").objectMoved = true;  // counted, yet standing
    EXPECT_EQ(JudgeCrash(held.wall()).crashedHits, 1);
}

TEST(WallCrash, AWallIsAtRestWhileItsBricksSleepWhateverFallsOffTheGround) {
    RunFixture f;
    f.StartAttempt();
    engine::GameObject& wall = f.Object("lvl1");
    f.Frames(1);
    EXPECT_TRUE(WallAtRest(wall)) << "a freed wall sleeps as it was built";

    auto& pushed = f.Get<engine::Rigidbody>("lvl1brick1");
    pushed.SetVelocity({0, 0, 0.05f});
    f.Frames(1);
    EXPECT_FALSE(WallAtRest(wall)) << "a slow brick may still knock another";
    f.Frames(120);
    ASSERT_TRUE(WallAtRest(wall));

    // Dropped off the ground's edge, a brick falls on for good and holds the judgement up no longer.
    f.Object("lvl1brick3").transform().SetPosition({40, -5, 20});
    f.Frames(1);
    EXPECT_GT(f.Get<engine::Rigidbody>("lvl1brick3").velocity().magnitude(), 0);
    EXPECT_TRUE(WallAtRest(wall));
}
