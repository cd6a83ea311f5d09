// The current wall on the shipped scene sleeps as it was built until the ball touches it, and only
// the ball in play has a body.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "Brick.h"
#include "app/Attempt.h"
#include "app/GameSession.h"
#include "engine/physics/Rigidbody.h"
#include "support/InMemoryOptions.h"

namespace {

struct WallOf55 {
    WallOf55() {
        session.Begin();
        for (engine::GameObject* brick : session.scene().FindGameObjectsWithTag("Brick"))
            if (brick->transform().parent() && brick->transform().parent()->gameObject().name() == "lvl55")
                rest[brick] = brick->GetComponent<Graniteworks::Brick>()->initBrickPos;
    }
    AttemptResult Shoot(float down, float side) {
        AttemptSpec plan;
        plan.level = 55;
        plan.dragDown = down;
        plan.dragSide = side;
        return PlayAttempt(session, plan);
    }
    int Sleeping() const {
        int n = 0;
        for (const auto& [brick, at] : rest) n += brick->GetComponent<engine::Rigidbody>()->IsSleeping();
        return n;
    }
    int Unmoved() const {
        int n = 0;
        for (const auto& [brick, at] : rest) n += brick->transform().position() == at;
        return n;
    }
    int SleepingUnmoved() const {
        int n = 0;
        for (const auto& [brick, at] : rest)
            n +=
                brick->GetComponent<engine::Rigidbody>()->IsSleeping() && brick->transform().position() == at;
        return n;
    }

    GameSession session{InMemoryOptions(), false};
    std::map<engine::GameObject*, engine::Vector3> rest;
};

TEST(WallSleep, AShotWideOfTheWallLeavesItAsleepAsBuiltWithOnlyTheBallInPlayInTheWorld) {
    WallOf55 wall;
    const AttemptResult r = wall.Shoot(450, 600);
    ASSERT_TRUE(r.error.empty()) << r.error;
    ASSERT_EQ(wall.rest.size(), 71u);
    EXPECT_EQ(r.hits, 0) << r.ToJson();
    EXPECT_EQ(wall.Sleeping(), 71);
    EXPECT_EQ(wall.Unmoved(), 71);
    for (int n = 1; n <= 9; ++n) {
        const engine::GameObject& ball = *wall.session.scene().Find("ball" + std::to_string(n));
        EXPECT_EQ(ball.GetComponent<engine::Rigidbody>()->enabled(), n == 1) << ball.name();
    }
}

// The drag the solver found winning brings the wall down: a brick still asleep where it stood would
// hang in the air over the bricks knocked from under it.
TEST(WallSleep, AShotIntoTheWallLeavesNoBrickAsleepWhereItStood) {
    WallOf55 wall;
    const AttemptResult r = wall.Shoot(270, 37.5f);
    ASSERT_TRUE(r.error.empty()) << r.error;
    ASSERT_GT(r.hits, r.target / 2) << r.ToJson();
    EXPECT_EQ(wall.SleepingUnmoved(), 0);
}

}  // namespace
