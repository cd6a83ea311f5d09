/*
 * Stores the settings that collider kinds share. Setters and OnEnable go through Refresh, which
 * queues one rebuild of the object's body however many values change before it runs.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Scene.h"
#include "engine/physics/internal/PhysicsWorldImpl.h"

namespace engine {

void Collider::SetTrigger(bool on) {
    isTrigger_ = on;
    Refresh();
}

void Collider::SetFriction(float friction) {
    friction_ = friction;
    Refresh();
}

void Collider::SetBounciness(float bounciness) {
    bounciness_ = bounciness;
    Refresh();
}

void Collider::OnEnable() {
    Refresh();
}
// Naming this collider as leaving makes the world rebuild at once instead of queueing.
void Collider::OnDisable() {
    scene().physics().impl().Refresh(gameObject(), this);
}
void Collider::OnDestroy() {
    scene().physics().impl().Refresh(gameObject(), this);
}

void Collider::Refresh() {
    // Before the scene begins, the colliders enter the world as they wake.
    if (scene().begun()) scene().physics().impl().Refresh(gameObject());
}

}  // namespace engine
