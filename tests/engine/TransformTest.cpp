/*
 * Checks rotation conventions, parent and child arithmetic and object lookups with small cases
 * whose results can be worked out by hand. The quaternion cases need no scene; the others each
 * build their own registry and scene, so no state passes between them. Vectors are compared per
 * component within a tolerance, because the results come from float trigonometry.
 */
#include <gtest/gtest.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Scene.h"
#include "engine/physics/MakePhysicsWorld.h"

using namespace engine;

namespace {
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST(Quaternion, EulerConventions) {
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3{0, 0, 1}, {1, 0, 0});
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3{0, 0, 1}, {0, -1, 0});
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3{1, 0, 0}, {0, 1, 0});
    // Pitch acts before yaw: 18.7 degrees turns forward into about (0, -0.32, 0.95), and the yaw
    // of 90 then carries z over to x. In the opposite order the result would be (1, 0, 0) and the
    // y check would fail.
    Vector3 look = Quaternion::Euler(18.7f, 90, 0) * Vector3{0, 0, 1};
    EXPECT_GT(look.x, 0.9f);
    EXPECT_LT(look.y, -0.3f);
    EXPECT_NEAR(look.z, 0, 1e-5f);
}

TEST(Quaternion, EulerAnglesRoundTripInRange) {
    const Vector3 cases[] = {{10, 20, 30}, {-40, 35, 0}, {350, 181, 5}, {-90, -140, 0}, {18.7f, 90, 0}};
    for (Vector3 c : cases) {
        Quaternion q = Quaternion::Euler(c);
        Vector3 e = q.eulerAngles();
        for (float v : {e.x, e.y, e.z}) {
            EXPECT_GE(v, 0.0f);
            EXPECT_LT(v, 360.0f);
        }
        // The rotations are compared, not the angles, because several Euler triples describe one
        // rotation. -40 has to come back in the range 0 to 360, and at a pitch of -90 yaw and roll
        // turn about the same axis, so the original split between them is lost.
        EXPECT_LT(Quaternion::Angle(Quaternion::Euler(e), q), 0.01f) << c.x << "," << c.y << "," << c.z;
    }
}

TEST(Transform, ParentingKeepsOrResetsWorldPose) {
    ComponentRegistry reg;
    Scene scene(reg, {}, MakePhysicsWorld);
    GameObject& parent = scene.CreateObject("parent");
    GameObject& child = scene.CreateObject("child");
    parent.transform().SetPosition({10, 0, 0});
    parent.transform().SetRotation(Quaternion::Euler(0, 90, 0));
    child.transform().SetPosition({10, 0, 1});
    child.transform().SetParent(&parent.transform(), true);
    ExpectNear(child.transform().position(), {10, 0, 1});
    // After the yaw of 90 the parent's +x points along world -z, so the world offset (0, 0, 1)
    // becomes -1 on local x.
    ExpectNear(child.transform().localPosition(), {-1, 0, 0});
    parent.transform().Translate({0, 0, 2});  // own forward is world +x
    ExpectNear(child.transform().position(), {12, 0, 1});

    GameObject& other = scene.CreateObject("other");
    other.transform().SetLocalPosition({1, 0, 0});
    other.transform().SetParent(&parent.transform(), false);
    // With false the local position (1, 0, 0) is kept and reread in the parent's space: (12, 0, 0)
    // plus one step along world -z.
    ExpectNear(other.transform().position(), {12, 0, -1});
}

TEST(Transform, RotateAroundTurnsPositionAndOrientation) {
    ComponentRegistry reg;
    Scene scene(reg, {}, MakePhysicsWorld);
    Transform& t = scene.CreateObject("cam").transform();
    t.SetPosition({10, 5, 0});
    t.RotateAround({0, 0, 0}, {0, 1, 0}, 90);
    ExpectNear(t.position(), {0, 5, -10});
    ExpectNear(t.rotation() * Vector3{0, 0, 1}, {1, 0, 0});
}

TEST(Scene, LookupsFollowRenamesAndRetags) {
    ComponentRegistry reg;
    Scene scene(reg, {}, MakePhysicsWorld);
    GameObject& a = scene.CreateObject("ball1");
    GameObject& b = scene.CreateObject("ball2");
    b.SetTag("Player");
    EXPECT_EQ(scene.FindWithTag("Player"), &b);
    b.SetTag("Untagged");
    a.SetTag("Player");
    EXPECT_EQ(scene.FindWithTag("Player"), &a);
    // Only b is left here: a was untagged from its creation until it became the player, so the old
    // tag's entry has to go when a tag changes.
    EXPECT_EQ(scene.FindGameObjectsWithTag("Untagged").size(), 1u);
    b.SetName("ball1");
    // With two objects of the same name, the one that held it first is found.
    EXPECT_EQ(scene.Find("ball1"), &a);
    EXPECT_EQ(scene.Find("ball2"), nullptr);
    EXPECT_EQ(scene.Find("missing"), nullptr);
}
