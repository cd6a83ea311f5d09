/*
 * Checks how rigid bodies respond to gravity, hits, constraints, forces and changes of pose or
 * parent made by the game. The tests place objects through the fixture, act on a transform or
 * Rigidbody, step the scene in frames of 0.02 s and compare poses and velocities with values
 * worked out by hand. Settled contacts get looser tolerances than bodies that must not move. Some
 * checks read the velocity before any frame has run, since an impulse must show at once.
 */
#include <algorithm>

#include "PhysicsFixture.h"
#include "engine/core/SceneRunner.h"

namespace physics_test {
namespace {

using BodyTest = PhysicsFixture;

TEST_F(BodyTest, SphereFallsAndComesToRestOnTheBox) {
    GameObject& ball = AddBall("ball", {0, 5, 0}, 0.5f, 1);
    Run(0.5f);
    EXPECT_LT(ball.transform().position().y, 4.0f);
    EXPECT_LT(BodyOf(ball).velocity().y, -3.0f);
    Run(3);
    // The ground's top is y = 0, so a resting ball has its centre one radius above it, at 0.5.
    ExpectNear(ball.transform().position(), {0, 0.5f, 0}, 0.02f);
    EXPECT_LT(BodyOf(ball).velocity().magnitude(), 0.05f);
}

TEST_F(BodyTest, KinematicBodyStaysWhereTheGamePutsItWhenHit) {
    GameObject& block = AddBox("block", {5, 1, 0}, {1, 2, 4}, 1);
    BodyOf(block).SetKinematic(true);
    GameObject& ball = AddBall("ball", {0, 1, 0}, 0.5f, 5);
    BodyOf(ball).SetVelocity({30, 0, 0});
    Run(1);
    ExpectNear(block.transform().position(), {5, 1, 0}, 1e-6f);
    // The block reaches from x = 4 to 6, so a ball still short of 4.5 was stopped by its near
    // face; unhindered it would have travelled 30 units.
    EXPECT_LT(ball.transform().position().x, 4.5f);
    EXPECT_LT(BodyOf(ball).velocity().x, 0.5f);

    block.transform().SetPosition({5, 3, 0});
    Run(0.1f);
    ExpectNear(block.transform().position(), {5, 3, 0}, 1e-6f);
}

// The game resets bricks by setting their pose: a jump, which must not fling what the brick touches.
TEST_F(BodyTest, KinematicBodyMovedByTheGameJumpsWithoutFlingingWhatItCarries) {
    GameObject& lift = AddBox("lift", {0, 1, 0}, {2, 0.2f, 2}, 1);
    BodyOf(lift).SetKinematic(true);
    GameObject& ball = AddBall("ball", {0, 1.6f, 0}, 0.5f, 1);
    Run(1);
    lift.transform().SetPosition({0, 1.3f, 0});
    float highest = 0;
    // The peak is sampled on each frame because a ball that was flung up could have settled again
    // by the end.
    for (int i = 0; i < 50; ++i) {
        engine::SceneRunner(scene).Frame(kStep);
        highest = std::max(highest, ball.transform().position().y);
    }
    // The lift is 0.2 thick, so its top moves from 1.1 to 1.4 and the ball's centre from 1.6 to
    // 1.9.
    EXPECT_NEAR(ball.transform().position().y, 1.9f, 0.02f);
    EXPECT_LT(highest, 2.0f);
}

TEST_F(BodyTest, FrozenAxesHoldTheBodyAndReleasingThemRestoresMotion) {
    GameObject& ball = AddBall("ball", {0, 5, 0}, 0.5f, 2);
    Rigidbody& rb = BodyOf(ball);
    rb.SetConstraints(RigidbodyConstraints::FreezeAll);
    rb.AddForce({10, 10, 0}, ForceMode::Impulse);
    Run(1);
    ExpectNear(ball.transform().position(), {0, 5, 0}, 1e-5f);
    ExpectNear(rb.velocity(), {0, 0, 0}, 1e-6f);

    rb.SetConstraints(RigidbodyConstraints::None);
    rb.AddForce({6, 0, -4}, ForceMode::Impulse);
    // The impulse divided by mass 2 gives exactly this, so the push made while frozen was dropped
    // and not saved up for the release.
    ExpectNear(rb.velocity(), {3, 0, -2}, 1e-5f);
    Run(0.5f);
    // Half a second at 3 units a second covers 1.5 in x, a little above the bound.
    EXPECT_GT(ball.transform().position().x, 1.4f);
    EXPECT_LT(ball.transform().position().y, 4.0f);

    // Freezing a moving body drops its velocity at once: it stops where it is.
    rb.SetConstraints(RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezePositionY);
    Vector3 held = ball.transform().position();
    Run(0.2f);
    EXPECT_NEAR(ball.transform().position().x, held.x, 1e-5f);
    EXPECT_NEAR(ball.transform().position().y, held.y, 1e-5f);
    // The z axis stays free: 0.2 s at -2 moves the ball by about -0.4.
    EXPECT_LT(ball.transform().position().z, held.z - 0.3f);
}

TEST_F(BodyTest, ForceModesChangeVelocityAsTheirMassRuleSays) {
    struct Case {
        ForceMode mode;
        float mass;
        Vector3 push;
        float seconds;  // pushed every step for this long
        Vector3 expected;
    };
    const Case cases[] = {
        {ForceMode::Impulse, 0.5f, {3, 0, 2}, 0, {6, 0, 4}},
        {ForceMode::Impulse, 4, {3, 0, 2}, 0, {0.75f, 0, 0.5f}},
        {ForceMode::VelocityChange, 4, {3, 0, 2}, 0, {3, 0, 2}},
        {ForceMode::Force, 2, {4, 0, 0}, 1, {2, 0, 0}},
    };
    for (const Case& c : cases) {
        GameObject& ball = AddBall("ball", {0, 10, 0}, 0.5f, c.mass);
        Rigidbody& rb = BodyOf(ball);
        rb.SetUseGravity(false);
        rb.SetAngularDrag(0);
        // A case with 0 seconds pushes once and runs no frame, so its velocity must change inside
        // AddForce: impulse 3 on mass 0.5 gives 6.
        if (c.seconds == 0) rb.AddForce(c.push, c.mode);
        // The margin of 1e-4 keeps rounding in the summed steps from adding a 51st push. Fifty
        // steps of force 4 on mass 2 make 1 s at 2 units per second squared, so the speed ends at
        // 2.
        for (float t = 0; t < c.seconds - 1e-4f; t += kStep) {
            rb.AddForce(c.push, c.mode);
            engine::SceneRunner(scene).Frame(kStep);
        }
        ExpectNear(rb.velocity(), c.expected, 1e-3f);
        // The next case puts its ball on the same spot, so this one must lose its body and
        // collider or the two would collide.
        ball.RemoveComponent<Rigidbody>();
        ball.RemoveComponent<SphereCollider>();
    }
}

TEST_F(BodyTest, ChildBodyFollowsItsTurningParentUntilReleased) {
    GameObject& bucket = scene.CreateObject("bucket");
    bucket.transform().SetPosition({0, 3, 0});
    GameObject& ball = AddBall("ball", {0, 3, 2}, 0.25f, 1);
    ball.transform().SetParent(&bucket.transform());
    BodyOf(ball).SetConstraints(RigidbodyConstraints::FreezeAll);

    for (int i = 0; i < 45; ++i) {
        // 45 turns of 2 degrees make a quarter turn about y, which carries the ball from +z to +x,
        // to {2, 3, 0}.
        bucket.transform().Rotate({0, 2, 0});
        engine::SceneRunner(scene).Frame(kStep);
        ExpectNear(ball.transform().position(), bucket.transform().TransformPoint({0, 0, 2}), 1e-4f);
    }
    ExpectNear(ball.transform().position(), {2, 3, 0}, 1e-3f);

    // Released with the bucket still: the body flies from where the bucket carried it.
    BodyOf(ball).SetConstraints(RigidbodyConstraints::None);
    BodyOf(ball).AddForce({0, 0, 3}, ForceMode::Impulse);
    Run(0.5f);
    Vector3 p = ball.transform().position();
    EXPECT_NEAR(p.x, 2, 1e-3f);
    // Impulse 3 on mass 1 for 0.5 s gives 1.5 in z, counted from the 0 where the turn ended.
    EXPECT_NEAR(p.z, 1.5f, 0.02f);
    EXPECT_LT(p.y, 2.0f);
    EXPECT_EQ(ball.transform().parent(), &bucket.transform());
}

// Taken off its parent keeping its local pose, the ball stands at that pose in the world from then on.
TEST_F(BodyTest, BodyUnparentedByTheGameIsMovedToItsNewPose) {
    GameObject& bucket = scene.CreateObject("bucket");
    bucket.transform().SetPosition({10, 0, 0});
    GameObject& ball = AddBall("ball", {0, 3, 0}, 0.25f, 1);
    BodyOf(ball).SetConstraints(RigidbodyConstraints::FreezeAll);
    // Keeping the world pose makes the local one {0, 3, 0} minus {10, 0, 0}, that is {-10, 3, 0};
    // dropping the parent with false then turns those numbers into the world position.
    ball.transform().SetParent(&bucket.transform(), true);
    engine::SceneRunner(scene).Frame(kStep);
    ball.transform().SetParent(nullptr, false);
    engine::SceneRunner(scene).Frame(kStep);
    ExpectNear(ball.transform().position(), {-10, 3, 0}, 1e-4f);
}

}  // namespace
}  // namespace physics_test
