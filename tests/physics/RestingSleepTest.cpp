#include "PhysicsFixture.h"

namespace physics_test {
namespace {

using RestingSleepTest = PhysicsFixture;

// Knocked-down bricks stop costing the solver soon after they come to rest, but not before they
// have really stopped.
TEST_F(RestingSleepTest, ABodyAtRestSleepsHalfASecondLaterAndNotSooner) {
    GameObject& brick = AddBox("brick", {0, 0.3f, 0}, {1, 0.5f, 1}, 0.1f);
    Run(0.3f);  // dropped from 5 cm: down and still after about a tenth of a second
    EXPECT_FALSE(BodyOf(brick).IsSleeping());
    Run(0.8f);
    EXPECT_TRUE(BodyOf(brick).IsSleeping());
    EXPECT_NEAR(brick.transform().position().y, 0.25f, 0.01f);
}

TEST_F(RestingSleepTest, ABodyThatKeepsMovingSlowlyStaysAwake) {
    // Sliding on ice at twice the resting speed for three seconds.
    GameObject& puck = AddBox("puck", {0, 0.25f, 0}, {1, 0.5f, 1}, 0.1f);
    puck.GetComponent<BoxCollider>()->SetFriction(0);
    BodyOf(puck).SetVelocity({0.2f, 0, 0});
    Run(3);
    EXPECT_FALSE(BodyOf(puck).IsSleeping());
    EXPECT_NEAR(puck.transform().position().x, 0.6f, 0.05f);
}

}  // namespace
}  // namespace physics_test
