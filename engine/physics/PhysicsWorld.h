#pragma once
// The scene's rigid-body world. Bodies and colliders register themselves; the scene steps it.
// Each step: poses set by the game are pushed to the bodies, the world advances, the bodies'
// poses are written back, and trigger entries are reported to the trigger's object.
#include <memory>

#include "engine/math/Vector3.h"

namespace engine {

class Scene;

class PhysicsWorld {
public:
    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void Step(float seconds);
    Vector3 gravity() const;
    void SetGravity(Vector3 g);

    struct Impl;
    Impl& impl() { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
