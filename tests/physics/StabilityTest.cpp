#include <algorithm>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/core/SceneRunner.h"

namespace physics_test {
namespace {

using StabilityTest = PhysicsFixture;

// Walls must stand still until the ball comes: no jitter may creep them out of place.
TEST_F(StabilityTest, StacksOfTwentyLightBoxesStandStillForTenSeconds) {
    struct Case {
        const char* name;
        int columns, rows;
        Vector3 brick;
    };
    const Case cases[] = {
        {"column of cubes", 1, 20, {0.5f, 0.5f, 0.5f}},
        {"wall of bricks", 5, 4, {1, 0.5f, 0.5f}},
        {"tower of slabs", 1, 20, {1, 0.25f, 1}},
    };
    float x = -20;  // side by side on the ground
    for (const Case& c : cases) {
        std::vector<GameObject*> bricks;
        for (int row = 0; row < c.rows; ++row)
            for (int col = 0; col < c.columns; ++col)
                bricks.push_back(
                    &AddBox("brick", {x + col * c.brick.x, c.brick.y * (row + 0.5f), 0}, c.brick, 0.1f));
        x += 20;
        std::vector<Vector3> rest;
        for (GameObject* b : bricks) rest.push_back(b->transform().position());
        float drift = 0;
        for (int step = 0; step < 500; ++step) {
            engine::SceneRunner(scene).Frame(kStep);
            for (std::size_t i = 0; i < bricks.size(); ++i)
                drift = std::max(drift, Vector3::Distance(bricks[i]->transform().position(), rest[i]));
        }
        EXPECT_LT(drift, 0.05f) << c.name;
    }
}

// The ball flies at 30 to 60 units per second, one to two bricks per step; smaller and faster bodies
// must not pass a thin pane either.
TEST_F(StabilityTest, AFastSphereDoesNotTunnelThroughAThinBox) {
    const float speeds[] = {30, 60, 120, 200, 300};
    const float radii[] = {0.05f, 0.1f, 0.2f, 0.5f};
    float z = 0;
    for (float radius : radii)
        for (float speed : speeds) {
            AddBox("pane", {5, 2, z}, {0.05f, 4, 4});
            GameObject& ball = AddBall("ball", {0, 2, z}, radius, 1);
            BodyOf(ball).SetUseGravity(false);
            BodyOf(ball).SetVelocity({speed, 0, 0});
            Run(0.5f);
            EXPECT_LT(ball.transform().position().x, 5.0f) << "radius " << radius << " speed " << speed;
            z += 10;
        }
}

}  // namespace
}  // namespace physics_test
