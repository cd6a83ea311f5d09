#pragma once
// Private to engine/physics: Bullet shapes made from the engine's colliders, with the object's
// scale baked in (a scale change rebuilds them).
#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {
class Collider;
class DebugLog;
}  // namespace engine

namespace engine::physics {

// A shape with the triangles it reads, placed at `offset` in the object's (unscaled) frame.
struct ColliderShape {
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleMesh> triangles;
    btVector3 offset{0, 0, 0};
};

// The shape of one collider; empty, with an error line naming the object, when its data make none.
// `convexOnly` asks a mesh for its hull (dynamic bodies cannot carry concave shapes).
ColliderShape MakeColliderShape(const Collider& collider, Vector3 lossyScale, bool convexOnly, DebugLog& log);

// The one shape a body carries: a single collider's shape as it is, several in a compound, none as
// an empty stand-in that touches nothing.
class BodyShape {
public:
    explicit BodyShape(std::vector<ColliderShape> parts);
    btCollisionShape& shape() const { return *root_; }
    // Where the shape's origin sits in the object's frame; the body's centre of mass is there.
    const btVector3& offset() const { return offset_; }
    bool solid() const { return !parts_.empty(); }

private:
    std::vector<ColliderShape> parts_;
    std::unique_ptr<btCollisionShape> combined_;
    btCollisionShape* root_;
    btVector3 offset_{0, 0, 0};
};

}  // namespace engine::physics
