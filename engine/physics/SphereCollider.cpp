/*
 * Stores a new centre or radius, then calls Refresh to update the world.
 */
#include "engine/physics/SphereCollider.h"

namespace engine {

void SphereCollider::SetCenter(Vector3 center) {
    center_ = center;
    Refresh();
}

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    Refresh();
}

}  // namespace engine
