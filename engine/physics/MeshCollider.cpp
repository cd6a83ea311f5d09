/*
 * Stores mesh data unchecked, then calls Refresh; indices are checked when the shape is built.
 */
#include "engine/physics/MeshCollider.h"

namespace engine {

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles) {
    vertices_ = std::move(vertices);
    triangles_ = std::move(triangles);
    Refresh();
}

void MeshCollider::SetConvex(bool on) {
    convex_ = on;
    Refresh();
}

}  // namespace engine
