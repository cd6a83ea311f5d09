/*
 * Checks that the simulation gives bit-identical results when two scenes run at the same time on
 * separate threads. KnockWallDown builds its own registry and scene, so the runs share no objects
 * made here, and returns the final poses as one flat list. A run alone gives the reference for the
 * two threaded ones.
 */
#include <thread>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/core/SceneRunner.h"
#include "engine/physics/MakePhysicsWorld.h"

namespace physics_test {
namespace {

// A ball knocks a wall of bricks over; returns every brick's pose at the end.
std::vector<float> KnockWallDown() {
    ComponentRegistry registry;
    Scene scene(registry, {}, MakePhysicsWorld);
    AddGround(scene);
    engine::SceneRunner(scene).Begin();
    std::vector<GameObject*> bricks;
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 5; ++col)
            bricks.push_back(
                &AddBox(scene, "brick", {5, 0.25f + 0.5f * row, col - 2.0f}, {0.5f, 0.5f, 1}, 0.1f));
    Run(scene, 0.5f);
    GameObject& ball = AddBall(scene, "ball", {0, 1, 0.3f}, 0.4f, 3);
    // Impulse 120 on mass 3 sends the ball off at 40 units a second in x.
    ball.GetComponent<Rigidbody>()->AddForce({120, 10, 0}, ForceMode::Impulse);
    Run(scene, 3);

    std::vector<float> poses;
    for (GameObject* b : bricks) {
        Vector3 p = b->transform().position();
        Quaternion q = b->transform().rotation();
        poses.insert(poses.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
    }
    return poses;
}

TEST(Determinism, TwoScenesOnTwoThreadsGiveTheResultsOfARunAlone) {
    const std::vector<float> alone = KnockWallDown();
    int knocked = 0;
    // A brick fills seven floats, starting with x. The wall stood at x = 5, so a value above 6
    // means a brick was pushed over a unit away.
    for (std::size_t i = 0; i < alone.size(); i += 7) knocked += alone[i] > 6;
    ASSERT_GT(knocked, 5);  // the run is a real knock-down, not a wall standing still

    std::vector<float> first, second;
    std::thread a([&] { first = KnockWallDown(); });
    std::thread b([&] { second = KnockWallDown(); });
    a.join();
    b.join();
    // Compared exactly, with no tolerance, and after both joins, since the threads write these
    // vectors.
    EXPECT_EQ(first, alone);
    EXPECT_EQ(second, alone);
}

}  // namespace
}  // namespace physics_test
