#pragma once
// A shape from vertices in object space: the triangles as they are (`triangles` holds three vertex
// indices per triangle), or with `convex` the convex hull of the vertices. On a dynamic body a mesh
// always collides as its hull; as a static or kinematic collider it may be concave. Data that make no
// shape (no vertices, an index outside them) leave the collider out of the world with an error line.
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine {

class MeshCollider : public Collider {
public:
    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<int>& triangles() const { return triangles_; }
    void SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles);
    bool convex() const { return convex_; }
    void SetConvex(bool on);

private:
    friend void RegisterPhysicsKinds(ComponentRegistry&);
    std::vector<Vector3> vertices_;
    std::vector<int> triangles_;
    bool convex_ = false;
};

}  // namespace engine
