/*
 * Finds which objects newly entered a trigger collider's volume. A query gathers the bodies that
 * penetrate the volume now, adds fast bodies whose swept path hit it, and subtracts those
 * remembered from the previous query. The volume must have been moved to its object's pose first,
 * because both tests read the pose stored in it.
 */
#include "engine/physics/internal/TriggerVolume.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/internal/CollisionGroups.h"

namespace engine::physics {

namespace {

// Ordering by serial rather than by address keeps the order of entries the same from run to run.
bool BySerial(const GameObject* a, const GameObject* b) {
    return a->serial() < b->serial();
}

struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    OverlapCollector(const btCollisionObject& volume, const GameObject& owner)
        : volume(volume), owner(owner) {
        m_collisionFilterGroup = kTriggerGroup;
        m_collisionFilterMask = kTriggerMask;
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        // Touching is not yet inside.
        if (point.getDistance() >= 0) return 0;
        // The volume may come as either side of the pair, so the other body is whichever side is
        // not it.
        const btCollisionObject* other =
            a->getCollisionObject() == &volume ? b->getCollisionObject() : a->getCollisionObject();
        auto* o = static_cast<GameObject*>(other->getUserPointer());
        // One body can give several contact points, so an object already found is skipped.
        if (o && o != &owner && std::find(found.begin(), found.end(), o) == found.end()) found.push_back(o);
        return 0;
    }
    const btCollisionObject& volume;
    const GameObject& owner;
    std::vector<GameObject*> found;
};

}  // namespace

TriggerVolume::TriggerVolume(const Collider& source, ColliderShape shape)
    : source_(&source), shape_(std::move(shape)) {
    // Bullet keeps only the raw pointer; shape_ owns the shape and, declared before object_,
    // outlives it.
    object_.setCollisionShape(shape_.shape.get());
    object_.setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE |
                              btCollisionObject::CF_STATIC_OBJECT);
}

void TriggerVolume::MoveTo(const btTransform& objectPose) {
    // The offset turns with the object: at (2, 0, 0), turned 90 degrees about z, an offset of (1,
    // 0, 0) puts the volume at (2, 1, 0).
    object_.setWorldTransform(objectPose * btTransform(btQuaternion::getIdentity(), shape_.offset));
}

std::vector<GameObject*> TriggerVolume::Overlapping(btCollisionWorld& world, const GameObject& owner) {
    OverlapCollector collector(object_, owner);
    world.contactTest(&object_, collector);
    return std::move(collector.found);
}

bool TriggerVolume::Crossed(const Sweep& sweep) {
    btSphereShape probe(sweep.radius);
    btCollisionWorld::ClosestConvexResultCallback hit(sweep.from, sweep.to);
    btTransform from(btQuaternion::getIdentity(), sweep.from);
    btTransform to(btQuaternion::getIdentity(), sweep.to);
    btCollisionWorld::objectQuerySingle(&probe, from, to, &object_, shape_.shape.get(),
                                        object_.getWorldTransform(), hit, 0);
    return hit.hasHit();
}

std::vector<GameObject*> TriggerVolume::TakeEntries(btCollisionWorld& world, const GameObject& owner,
                                                    const std::vector<Sweep>& sweeps) {
    std::vector<GameObject*> now = Overlapping(world, owner);
    for (const Sweep& s : sweeps)
        if (s.object != &owner && std::find(now.begin(), now.end(), s.object) == now.end() && Crossed(s))
            now.push_back(s.object);
    // set_difference needs both lists sorted by the same rule; inside_ is already so, being an
    // earlier sorted result.
    std::sort(now.begin(), now.end(), BySerial);

    std::vector<GameObject*> entered;
    // With serials 3 and 7 remembered and 3, 5 and 9 found now, 5 and 9 are returned; 7 is
    // forgotten, so its return counts as a new entry.
    std::set_difference(now.begin(), now.end(), inside_.begin(), inside_.end(), std::back_inserter(entered),
                        BySerial);
    inside_ = std::move(now);
    return entered;
}

}  // namespace engine::physics
