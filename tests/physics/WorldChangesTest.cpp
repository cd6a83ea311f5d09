#include "PhysicsFixture.h"
#include "engine/core/SceneRunner.h"

namespace physics_test {
namespace {

using WorldChangesTest = PhysicsFixture;

TEST_F(WorldChangesTest, AddingAndRemovingARigidbodyTurnsTheColliderDynamicAndBackToStatic) {
    GameObject& crate = AddBox("crate", {0, 5, 0}, {1, 1, 1});
    Run(0.5f);
    ExpectNear(crate.transform().position(), {0, 5, 0}, 1e-6f);

    crate.AddComponent<Rigidbody>();
    Run(0.5f);
    float fallen = crate.transform().position().y;
    EXPECT_LT(fallen, 4.0f);

    crate.RemoveComponent<Rigidbody>();
    GameObject& ball = AddBall("ball", {0, fallen + 2, 0}, 0.25f, 1);
    Run(2);
    EXPECT_NEAR(crate.transform().position().y, fallen, 1e-6f);
    EXPECT_NEAR(ball.transform().position().y, fallen + 0.75f, 0.02f);  // rests on the static crate

    crate.AddComponent<Rigidbody>().SetMass(0.1f);
    Run(2);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.02f);
}

TEST_F(WorldChangesTest, DisabledColliderIsOutOfTheWorldAndWhatRestedOnItFalls) {
    GameObject& shelf = AddBox("shelf", {0, 2, 0}, {2, 0.2f, 2});
    GameObject& ball = AddBall("ball", {0, 3, 0}, 0.5f, 1);
    Run(4);  // long enough for the ball to fall asleep on the shelf
    EXPECT_NEAR(ball.transform().position().y, 2.6f, 0.02f);

    shelf.GetComponent<BoxCollider>()->SetEnabled(false);
    Run(2);
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.02f);

    // A dynamic body whose collider is off still falls, through everything.
    ball.GetComponent<SphereCollider>()->SetEnabled(false);
    Run(0.5f);
    EXPECT_LT(ball.transform().position().y, -0.5f);
}

TEST_F(WorldChangesTest, RemovedColliderComponentLeavesAtOnce) {
    GameObject& shelf = AddBox("shelf", {0, 2, 0}, {2, 0.2f, 2});
    GameObject& ball = AddBall("ball", {0, 3, 0}, 0.5f, 1);
    Run(4);
    shelf.RemoveComponent<BoxCollider>();
    engine::SceneRunner(scene).Frame(kStep);
    EXPECT_LT(BodyOf(ball).velocity().y, -0.1f);  // falling in the very next step
}

TEST_F(WorldChangesTest, TheObjectsScaleShapesItsCollider) {
    GameObject& table = scene.CreateObject("table");
    table.transform().SetLocalScale({2, 1, 2});
    GameObject& top = AddBox("top", {0, 1, 0}, {1, 0.2f, 1});
    top.transform().SetParent(&table.transform());
    GameObject& ball = AddBall("ball", {0.8f, 3, 0.8f}, 0.1f, 1);
    Run(2);
    EXPECT_NEAR(ball.transform().position().y, 1.2f, 0.02f);  // on a top 2 x 2 wide

    // Growing the object at run time grows its shape as well.
    table.transform().SetLocalScale({0.5f, 1, 0.5f});
    Run(2);
    EXPECT_NEAR(ball.transform().position().y, 0.1f, 0.02f);
}

TEST_F(WorldChangesTest, AStaticColliderMovedByTheGameWakesWhatItMeets) {
    GameObject& ball = AddBall("ball", {0, 0.5f, 0}, 0.5f, 1);
    Run(3);  // asleep on the ground
    GameObject& pusher = AddBox("pusher", {-3, 0.5f, 0}, {1, 1, 1});
    for (int i = 0; i < 30; ++i) {
        pusher.transform().Translate({0.1f, 0, 0});
        engine::SceneRunner(scene).Frame(kStep);
    }
    EXPECT_GT(ball.transform().position().x, 0.4f);
}

}  // namespace
}  // namespace physics_test
