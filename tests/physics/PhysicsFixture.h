#pragma once
// A scene with a ground box whose top face is y = 0, stepped frame by frame at the game's fixed step.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRunner.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MakePhysicsWorld.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace physics_test {

using namespace engine;

inline constexpr float kStep = 0.02f;

// A box; with a mass it gets a Rigidbody, without one it is a static collider.
inline GameObject& AddBox(Scene& scene, const std::string& name, Vector3 position, Vector3 size,
                          float mass = 0) {
    GameObject& o = scene.CreateObject(name);
    o.transform().SetPosition(position);
    o.AddComponent<BoxCollider>().SetSize(size);
    if (mass > 0) o.AddComponent<Rigidbody>().SetMass(mass);
    return o;
}

inline GameObject& AddBall(Scene& scene, const std::string& name, Vector3 position, float radius,
                           float mass) {
    GameObject& o = scene.CreateObject(name);
    o.transform().SetPosition(position);
    o.AddComponent<SphereCollider>().SetRadius(radius);
    o.AddComponent<Rigidbody>().SetMass(mass);
    return o;
}

inline GameObject& AddGround(Scene& scene) {
    return AddBox(scene, "ground", {0, -0.5f, 0}, {60, 1, 60});
}

// Frames of one fixed step each, as the runner drives the scene.
inline void Run(Scene& scene, float seconds) {
    for (int i = 0, n = static_cast<int>(seconds / kStep + 0.5f); i < n; ++i)
        engine::SceneRunner(scene).Frame(kStep);
}

class PhysicsFixture : public ::testing::Test {
protected:
    PhysicsFixture() {
        AddGround(scene);
        engine::SceneRunner(scene).Begin();
    }

    GameObject& AddBox(const std::string& name, Vector3 position, Vector3 size, float mass = 0) {
        return physics_test::AddBox(scene, name, position, size, mass);
    }
    GameObject& AddBall(const std::string& name, Vector3 position, float radius, float mass) {
        return physics_test::AddBall(scene, name, position, radius, mass);
    }
    void Run(float seconds) { physics_test::Run(scene, seconds); }
    static Rigidbody& BodyOf(GameObject& o) { return *o.GetComponent<Rigidbody>(); }

    ComponentRegistry registry;
    Scene scene{registry, {}, MakePhysicsWorld};
};

inline void ExpectNear(Vector3 actual, Vector3 expected, float eps) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

}  // namespace physics_test
