/*
 * Keeps the body's settings in members and passes them on to Bullet by two routes. Mass, drag,
 * gravity and constraints are applied to the existing body through ApplySettings, while the
 * kinematic and collision switches queue a rebuild through Refresh. Velocities are not stored
 * here: they are read from and written to the Bullet body that DynamicBodyOf looks up on each
 * call.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/PhysicsWorldImpl.h"

namespace engine {

using physics::FromBullet;
using physics::ToBullet;

namespace {

constexpr float kMinimumMass = 1e-7f;

// Find first carries out a rebuild still queued for this object, so a velocity set right after
// SetKinematic(false) reaches the rebuilt body. Look the pointer up anew each time, since a
// rebuild can erase the entry behind it.
btRigidBody* DynamicBodyOf(const Rigidbody& rb) {
    if (!rb.enabled() || rb.removed()) return nullptr;
    physics::ObjectBody* body = rb.scene().physics().impl().Find(rb.gameObject());
    return body ? body->dynamicBody() : nullptr;
}

}  // namespace

// Clamped on reading because scene data fills mass_ without SetMass: a stored 0 reads as 1e-7.
float Rigidbody::mass() const {
    return std::max(mass_, kMinimumMass);
}

void Rigidbody::SetMass(float mass) {
    mass_ = mass;
    ApplySettings();
}

void Rigidbody::SetAngularDrag(float drag) {
    angularDrag_ = drag;
    ApplySettings();
}

void Rigidbody::SetUseGravity(bool on) {
    useGravity_ = on;
    ApplySettings();
}

void Rigidbody::SetConstraints(int frozenAxes) {
    constraints_ = frozenAxes;
    ApplySettings();
}

void Rigidbody::SetKinematic(bool on) {
    if (on == isKinematic_) return;
    isKinematic_ = on;
    Refresh();
}

void Rigidbody::SetDetectCollisions(bool on) {
    if (on == detectCollisions_) return;
    detectCollisions_ = on;
    Refresh();
}

Vector3 Rigidbody::velocity() const {
    btRigidBody* body = DynamicBodyOf(*this);
    return body ? FromBullet(body->getLinearVelocity()) : Vector3{};
}

void Rigidbody::SetVelocity(Vector3 velocity) {
    if (btRigidBody* body = DynamicBodyOf(*this)) {
        // setLinearVelocity does not apply the factor itself. With a factor of (1, 0, 1), a
        // velocity of (3, 5, 0) is stored as (3, 0, 0).
        body->setLinearVelocity(ToBullet(velocity) * body->getLinearFactor());
        // A sleeping body is not moved by the solver, so it must be woken for the new velocity to
        // show.
        body->activate(true);
    }
}

Vector3 Rigidbody::angularVelocity() const {
    btRigidBody* body = DynamicBodyOf(*this);
    return body ? FromBullet(body->getAngularVelocity()) : Vector3{};
}

void Rigidbody::SetAngularVelocity(Vector3 radiansPerSecond) {
    if (btRigidBody* body = DynamicBodyOf(*this)) {
        body->setAngularVelocity(ToBullet(radiansPerSecond) * body->getAngularFactor());
        body->activate(true);
    }
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    btRigidBody* body = DynamicBodyOf(*this);
    if (!body) return;
    switch (mode) {
        case ForceMode::Force:
            body->applyCentralForce(ToBullet(force));
            break;
        case ForceMode::Impulse:
            body->applyCentralImpulse(ToBullet(force));
            break;
        case ForceMode::VelocityChange:
            // Bullet applies the linear factor itself for forces and impulses, but not here.
            body->setLinearVelocity(body->getLinearVelocity() + ToBullet(force) * body->getLinearFactor());
            break;
    }
    body->activate(true);
}

void Rigidbody::Sleep() {
    if (!enabled() || removed()) return;
    if (physics::ObjectBody* body = scene().physics().impl().Find(gameObject())) body->Sleep();
}

bool Rigidbody::IsSleeping() const {
    const btRigidBody* body = DynamicBodyOf(*this);
    return body && !body->isActive();
}

void Rigidbody::OnEnable() {
    Refresh();
}
// Passing this rebuilds the object at once; a plain Refresh would only queue it.
void Rigidbody::OnDisable() {
    Refresh(this);
}
void Rigidbody::OnDestroy() {
    Refresh(this);
}

void Rigidbody::Refresh(const Component* leaving) {
    // Before the scene begins, bodies enter the world as they wake.
    if (scene().begun()) scene().physics().impl().Refresh(gameObject(), leaving);
}

void Rigidbody::ApplySettings() {
    // Out of the world the new value just stays in its member.
    if (!scene().begun() || !enabled() || removed()) return;
    if (physics::ObjectBody* body = scene().physics().impl().Find(gameObject())) body->ApplySettings(*this);
}

}  // namespace engine
