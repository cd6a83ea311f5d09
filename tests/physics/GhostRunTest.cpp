// A ghost flight flown ahead of a launch is the flight the launch then makes, and flying it changes
// nothing of the scene. The shot: a ball frozen in a turned bucket that swings back to rest as the
// ball is released, over a ramp, into a sleeping wall with a trigger in front of it.
#include <optional>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/physics/GhostRun.h"

namespace physics_test {
namespace {

constexpr Vector3 kImpulse{14, 0, -1.5f};
constexpr float kWallFront = 9.75f;

struct Shot {
    ComponentRegistry registry;
    Scene scene{registry, {}, MakePhysicsWorld};
    GameObject* bucket = nullptr;
    GameObject* ball = nullptr;
    GameObject* goal = nullptr;
    std::vector<GameObject*> bricks;

    explicit Shot(Vector3 goalAt = {8.5f, 1, 0}) {
        AddGround(scene);
        GameObject& ramp = AddBox(scene, "ramp", {3, 0.1f, 0}, {2, 0.4f, 4});
        ramp.transform().SetLocalEulerAngles({0, 0, 12});
        AddBox(scene, "rail", {5, 0.3f, -1.6f}, {8, 0.6f, 0.2f});
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 4; ++col)
                bricks.push_back(
                    &AddBox(scene, "brick", {10, 0.25f + 0.5f * row, col - 1.5f}, {0.5f, 0.5f, 1}, 0.1f));
        goal = &scene.CreateObject("goal");
        goal->transform().SetPosition(goalAt);
        auto& zone = goal->AddComponent<BoxCollider>();
        zone.SetSize({1, 2, 3});
        zone.SetTrigger(true);
        bucket = &scene.CreateObject("bucket");
        bucket->transform().SetPosition({0, 1, 0});
        ball = &AddBall(scene, "ball", {0, 0, 0}, 0.4f, 2);
        ball->transform().SetParent(&bucket->transform(), false);
        ball->transform().SetLocalPosition({-0.3f, 0.5f, 0.2f});
        ball->GetComponent<Rigidbody>()->SetConstraints(RigidbodyConstraints::FreezeAll);
        engine::SceneRunner(scene).Begin();
        for (GameObject* brick : bricks) brick->GetComponent<Rigidbody>()->Sleep();
        // Pulled back and turned aside, as an aim leaves the bucket.
        bucket->transform().Rotate({4, 0, 25});
        physics_test::Run(scene, 0.2f);
    }

    GhostFlight Ghost() {
        GhostShot shot;
        shot.ball = ball;
        shot.impulse = kImpulse;
        shot.swinging = &bucket->transform();
        shot.restRotation = Quaternion::identity();
        shot.frontX = kWallFront;
        shot.goal = goal;
        shot.sampleEvery = kStep;
        GhostRun run(scene.physics(), shot, kStep);
        run.Fly(1 << 30);
        EXPECT_TRUE(run.done());
        return run.flight();
    }

    // The launch as the game makes it: the ball freed and pushed, the world restarted, the bucket
    // back at rest; then the ball's position after each step.
    std::vector<Vector3> Launch(int steps) {
        auto& body = *ball->GetComponent<Rigidbody>();
        body.SetConstraints(RigidbodyConstraints::None);
        body.AddForce(kImpulse, ForceMode::Impulse);
        scene.physics().Restart();
        bucket->transform().SetRotation(Quaternion::identity());
        std::vector<Vector3> path{ball->transform().position()};
        for (int i = 0; i < steps; ++i) {
            engine::SceneRunner(scene).Frame(kStep);
            path.push_back(ball->transform().position());
        }
        return path;
    }
};

TEST(GhostRun, FliesTheFlightTheLaunchThenMakesIntoTheWall) {
    Shot shot;
    const GhostFlight ghost = shot.Ghost();
    ASSERT_TRUE(ghost.crossing.has_value()) << "the ball reaches the wall's front";
    EXPECT_TRUE(ghost.enteredGoal);
    EXPECT_NEAR(ghost.radius, 0.4f, 1e-5f);
    const std::vector<Vector3> real = shot.Launch(static_cast<int>(ghost.path.size()));
    // The path's first point is the start, then one a step, the last where the flight stopped.
    for (std::size_t i = 0; i + 1 < ghost.path.size(); ++i) ExpectNear(ghost.path[i], real[i], 1e-5f);
    // It met the ramp, and the bricks before its centre reached their front.
    float highest = 0;
    for (const Vector3& p : ghost.path) highest = std::max(highest, p.y);
    EXPECT_GT(highest, 1.0f);
    EXPECT_LT(ghost.crossing->z, 0) << "the side aim takes it towards -z";
}

TEST(GhostRun, FlyingItChangesNothingOfTheScene) {
    Shot flown, plain;
    flown.Ghost();
    flown.Ghost();
    const std::vector<Vector3> a = flown.Launch(150), b = plain.Launch(150);
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].x, b[i].x) << i;
        EXPECT_EQ(a[i].z, b[i].z) << i;
    }
}

TEST(GhostRun, TellsWhetherTheBallEntersTheGoal) {
    struct Case {
        Vector3 goalAt;
        bool entered;
    };
    for (const Case& c : {Case{{8.5f, 1, 0}, true}, Case{{8.5f, 1, 6}, false}, Case{{8.5f, 4, 0}, false}}) {
        Shot shot(c.goalAt);
        EXPECT_EQ(shot.Ghost().enteredGoal, c.entered) << c.goalAt.y << " " << c.goalAt.z;
    }
}

TEST(GhostRun, FliesOnAFewStepsAtATimeWhateverTheSceneDoesMeanwhile) {
    Shot shot;
    const GhostFlight whole = shot.Ghost();
    GhostShot aim;
    aim.ball = shot.ball;
    aim.impulse = kImpulse;
    aim.swinging = &shot.bucket->transform();
    aim.frontX = kWallFront;
    aim.goal = shot.goal;
    aim.sampleEvery = kStep;
    GhostRun run(shot.scene.physics(), aim, kStep);
    EXPECT_GT(run.Fly(20), 0);
    EXPECT_FALSE(run.done());
    // The wall's bodies rebuilt as plain colliders and the launch made: the run flies on in the
    // world it took.
    for (GameObject* brick : shot.bricks) brick->RemoveComponent<Rigidbody>();
    shot.Launch(10);
    while (!run.done()) EXPECT_GT(run.Fly(30), 0);
    ASSERT_EQ(run.flight().path.size(), whole.path.size());
    for (std::size_t i = 0; i < whole.path.size(); ++i) ExpectNear(run.flight().path[i], whole.path[i], 0);
}

TEST(GhostRun, ABallWithoutABodyFliesNothing) {
    Shot shot;
    shot.ball->GetComponent<Rigidbody>()->SetEnabled(false);
    const GhostFlight ghost = shot.Ghost();
    EXPECT_TRUE(ghost.path.empty());
    EXPECT_FALSE(ghost.crossing.has_value());
}

}  // namespace
}  // namespace physics_test
