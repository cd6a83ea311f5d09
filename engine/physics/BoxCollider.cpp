/*
 * Stores a new centre or size, then calls Refresh to update the world.
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

void BoxCollider::SetCenter(Vector3 center) {
    center_ = center;
    Refresh();
}

void BoxCollider::SetSize(Vector3 size) {
    size_ = size;
    Refresh();
}

}  // namespace engine
