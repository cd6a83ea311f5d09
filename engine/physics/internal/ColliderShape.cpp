/*
 * Turns colliders into Bullet shapes with the object's scale already worked into their dimensions,
 * then joins an object's shapes into one root for its body. MakeColliderShape picks the builder by
 * the collider's actual type and returns the shape, any triangle data it needs, and its offset
 * from the object's origin. An empty result means the collider has no usable shape. BodyShape
 * takes ownership of the parts and exposes a single shape, whether there are none, one or several.
 */
#include "engine/physics/internal/ColliderShape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <LinearMath/btConvexHullComputer.h>
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/DebugLog.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/internal/BulletMath.h"

namespace engine::physics {

namespace {

// Bullet keeps a box's margin inside its faces; a margin thicker than a thin box would turn it inside out.
constexpr btScalar kBoxMarginShare = 0.25f;
// A hull is shrunk by its margin and grown back by it, so its faces stay where the vertices put them;
// thin hulls shrink by at most this share of their inner radius.
constexpr btScalar kHullShrinkClamp = 0.25f;

btVector3 Abs(const btVector3& v) {
    return {std::fabs(v.x()), std::fabs(v.y()), std::fabs(v.z())};
}

ColliderShape BoxShape(const BoxCollider& box, Vector3 scale) {
    // A negative scale mirrors the box, which leaves its extents the same, so only their absolute
    // values count. The centre below keeps the sign, because mirroring does move it.
    btVector3 half = Abs(ToBullet(Vector3::Scale(box.size(), scale))) * btScalar(0.5);
    auto shape = std::make_unique<btBoxShape>(half);
    btScalar thinnest = std::min({half.x(), half.y(), half.z()});
    // For a box of size (2, 0.1, 2) at scale 1 the thinnest half is 0.05, so the margin is at most
    // 0.0125. Bullet adjusts the inner box to match, and the outer faces stay put.
    shape->setMargin(std::min(shape->getMargin(), thinnest * kBoxMarginShare));
    return {std::move(shape), nullptr, ToBullet(Vector3::Scale(box.center(), scale))};
}

ColliderShape SphereShape(const SphereCollider& sphere, Vector3 scale) {
    float largest = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    return {std::make_unique<btSphereShape>(std::fabs(sphere.radius()) * largest), nullptr,
            ToBullet(Vector3::Scale(sphere.center(), scale))};
}

// `points` must not be empty, as its first element is addressed directly; MeshShape turns away
// empty meshes before calling.
std::unique_ptr<btCollisionShape> HullShape(const std::vector<btVector3>& points) {
    btConvexHullComputer hull;
    btScalar margin = CONVEX_DISTANCE_MARGIN;
    // Returns the shrink actually used. A cube with half extent 0.1 has inner radius 0.1, so the
    // shrink is held to 0.025 instead of 0.04: its faces go in to 0.075 and the margin brings them
    // back to 0.1.
    btScalar shrunk = hull.compute(&points[0].x(), sizeof(btVector3), static_cast<int>(points.size()), margin,
                                   kHullShrinkClamp);
    if (shrunk < 0 || hull.vertices.size() == 0) {
        // Flat or degenerate: the points as they are, with the smallest margin that keeps GJK sound.
        auto flat = std::make_unique<btConvexHullShape>(&points[0].x(), static_cast<int>(points.size()),
                                                        static_cast<int>(sizeof(btVector3)));
        flat->setMargin(btScalar(0.001));
        return flat;
    }
    auto shape = std::make_unique<btConvexHullShape>(&hull.vertices[0].x(), hull.vertices.size(),
                                                     static_cast<int>(sizeof(btVector3)));
    shape->setMargin(shrunk);
    // The constructor cached the bounding box using the default margin, and setMargin does not
    // renew it.
    shape->recalcLocalAabb();
    return shape;
}

// The index checks come before the convex choice, so bad triangles also reject a mesh whose hull
// would not use them.
ColliderShape MeshShape(const MeshCollider& mesh, Vector3 scale, bool convexOnly, DebugLog& log) {
    const std::string who = "PHYSICS: MeshCollider on '" + mesh.gameObject().name() + "': ";
    const auto& vertices = mesh.vertices();
    const auto& triangles = mesh.triangles();
    if (vertices.empty()) {
        log.LogError(who + "no vertices, the collider is left out");
        return {};
    }
    if (triangles.size() % 3 != 0) {
        log.LogError(who + std::to_string(triangles.size()) +
                     " triangle indices are not whole triangles, the collider is left out");
        return {};
    }
    for (int index : triangles)
        if (index < 0 || static_cast<std::size_t>(index) >= vertices.size()) {
            log.LogError(who + "triangle index " + std::to_string(index) + " outside its " +
                         std::to_string(vertices.size()) + " vertices, the collider is left out");
            return {};
        }
    std::vector<btVector3> points;
    points.reserve(vertices.size());
    for (Vector3 v : vertices) points.push_back(ToBullet(Vector3::Scale(v, scale)));

    if (mesh.convex() || convexOnly) return {HullShape(points), nullptr, {0, 0, 0}};
    if (triangles.empty()) {
        log.LogError(who + "no triangles for a concave mesh, the collider is left out");
        return {};
    }
    // addTriangle copies the corners, so `points` may go away afterwards.
    auto data = std::make_unique<btTriangleMesh>();
    for (std::size_t i = 0; i < triangles.size(); i += 3)
        data->addTriangle(points[triangles[i]], points[triangles[i + 1]], points[triangles[i + 2]]);
    // The constructor builds its search tree from the triangles, so they must all be added by now.
    // The shape only points at `data`, which is why both are returned together.
    auto shape = std::make_unique<btBvhTriangleMeshShape>(data.get(), true);
    return {std::move(shape), std::move(data), {0, 0, 0}};
}

}  // namespace

ColliderShape MakeColliderShape(const Collider& collider, Vector3 lossyScale, bool convexOnly,
                                DebugLog& log) {
    if (auto* box = dynamic_cast<const BoxCollider*>(&collider)) return BoxShape(*box, lossyScale);
    if (auto* sphere = dynamic_cast<const SphereCollider*>(&collider))
        return SphereShape(*sphere, lossyScale);
    if (auto* mesh = dynamic_cast<const MeshCollider*>(&collider))
        return MeshShape(*mesh, lossyScale, convexOnly, log);
    return {};
}

// Each part must hold a shape, so empty results have to be dropped beforehand.
BodyShape::BodyShape(std::vector<ColliderShape> parts) : parts_(std::move(parts)) {
    if (parts_.empty()) {
        combined_ = std::make_unique<btEmptyShape>();
        root_ = combined_.get();
    } else if (parts_.size() == 1) {
        // A lone shape stays centred on itself and its offset is kept apart, which lets the body
        // turn about the collider's centre.
        root_ = parts_.front().shape.get();
        offset_ = parts_.front().offset;
    } else {
        // With several parts the offsets go into the child transforms and offset_ keeps its
        // initial value. The compound does not own its children; parts_ must keep them alive as
        // long as it is in use.
        auto compound = std::make_unique<btCompoundShape>(false, static_cast<int>(parts_.size()));
        for (const auto& part : parts_)
            compound->addChildShape(btTransform(btQuaternion::getIdentity(), part.offset), part.shape.get());
        combined_ = std::move(compound);
        root_ = combined_.get();
    }
}

}  // namespace engine::physics
