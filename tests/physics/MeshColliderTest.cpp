/*
 * Checks mesh colliders as a concave surface, as a convex hull on a moving body, and with data
 * that cannot make a shape. The first two drop something and compare its resting height with the
 * geometry. The last expects the collider to be left out, which shows both in a ball falling
 * through and in a line in the scene's log.
 */
#include <vector>

#include "PhysicsFixture.h"
#include "engine/physics/MeshCollider.h"

namespace physics_test {
namespace {

using MeshColliderTest = PhysicsFixture;

const std::vector<Vector3> kCube = {{-0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}, {-0.5f, 0.5f, -0.5f},
                                    {0.5f, 0.5f, -0.5f},   {-0.5f, -0.5f, 0.5f}, {0.5f, -0.5f, 0.5f},
                                    {-0.5f, 0.5f, 0.5f},   {0.5f, 0.5f, 0.5f}};
const std::vector<Vector3> kQuad = {{-2, 0, -2}, {2, 0, -2}, {2, 0, 2}, {-2, 0, 2}};
// Two triangles that share the diagonal from corner 0 to corner 2.
const std::vector<int> kQuadTriangles = {0, 1, 2, 0, 2, 3};

TEST_F(MeshColliderTest, ConcaveMeshHoldsABall) {
    GameObject& floor = scene.CreateObject("floor");
    floor.transform().SetPosition({0, 1, 0});
    floor.AddComponent<MeshCollider>().SetMesh(kQuad, kQuadTriangles);
    GameObject& ball = AddBall("ball", {0.5f, 3, 0.5f}, 0.25f, 1);
    Run(2);
    // The surface lies at y = 1 and the ball's radius is 0.25.
    EXPECT_NEAR(ball.transform().position().y, 1.25f, 0.02f);
}

// The hull keeps its faces where the vertices put them: a cube of them rests half a unit high.
TEST_F(MeshColliderTest, HullOnADynamicBodyRestsOnItsTrueFaces) {
    GameObject& block = scene.CreateObject("block");
    block.transform().SetPosition({0, 2, 0});
    // The triangle list is empty: on a body with a Rigidbody the vertices alone are enough, while
    // the same empty list on a shelf without one is expected to be refused below.
    block.AddComponent<MeshCollider>().SetMesh(kCube, {});
    block.AddComponent<Rigidbody>();
    Run(3);
    EXPECT_NEAR(block.transform().position().y, 0.5f, 0.01f);
}

TEST_F(MeshColliderTest, DataThatMakeNoShapeLeaveTheColliderOutWithAnErrorLine) {
    struct Case {
        const char* name;
        std::vector<Vector3> vertices;
        std::vector<int> triangles;
        const char* error;
    };
    const Case cases[] = {
        {"empty", {}, {}, "no vertices"},
        {"index past the end", kQuad, {0, 1, 4}, "triangle index 4 outside its 4 vertices"},
        {"negative index", kQuad, {0, -1, 2}, "triangle index -1 outside its 4 vertices"},
        {"broken triangle", kQuad, {0, 1, 2, 0}, "4 triangle indices are not whole triangles"},
        {"no triangles", kQuad, {}, "no triangles for a concave mesh"},
    };
    // All cases share one scene. Steps of 8 run from -20 to 12, which keeps the shelves, 4 units
    // wide at most, apart and over the ground, which ends at 30.
    float x = -20;
    for (const Case& c : cases) {
        GameObject& shelf = scene.CreateObject(c.name);
        shelf.transform().SetPosition({x, 1, 0});
        shelf.AddComponent<MeshCollider>().SetMesh(c.vertices, c.triangles);
        GameObject& ball = AddBall("ball", {x, 2, 0}, 0.25f, 1);
        Run(1);
        // A shelf that did hold would leave the ball at 1.25.
        EXPECT_NEAR(ball.transform().position().y, 0.25f, 0.02f) << c.name;  // fell through to the ground
        EXPECT_TRUE(scene.log().Contains("PHYSICS: MeshCollider on '" + std::string(c.name) +
                                         "': " + c.error + ", the collider is left out"))
            << c.name;
        x += 8;
    }
}

}  // namespace
}  // namespace physics_test
