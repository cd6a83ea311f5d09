#include "engine/physics/PhysicsWorld.h"

namespace engine {

struct PhysicsWorld::Impl {
    Vector3 gravity{0, -9.81f, 0};
};

PhysicsWorld::PhysicsWorld(Scene&) : impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;
void PhysicsWorld::Step(float) {}
Vector3 PhysicsWorld::gravity() const { return impl_->gravity; }
void PhysicsWorld::SetGravity(Vector3 g) { impl_->gravity = g; }

}  // namespace engine
