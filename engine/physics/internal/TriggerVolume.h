#pragma once
// Private to engine/physics: the volume of one trigger collider. It is kept out of the dynamics
// world, so it stops nothing and costs nothing in the step; after each step it asks the world which
// moving bodies overlap it, and remembers them so that each entry is reported once.
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <vector>

#include "engine/physics/internal/ColliderShape.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace engine::physics {

// The stretch a fast body covered in the last step: a volume it crossed whole is entered too.
struct Sweep {
    GameObject* object;
    btVector3 from, to;
    btScalar radius;
};

class TriggerVolume {
public:
    TriggerVolume(const Collider& source, ColliderShape shape);
    TriggerVolume(const TriggerVolume&) = delete;
    TriggerVolume& operator=(const TriggerVolume&) = delete;

    // Identity only: the collider is never read through this.
    bool MadeFrom(const Collider& c) const { return &c == source_; }
    // A rebuilt volume goes on from what its predecessor had seen inside.
    void TakeOverInside(TriggerVolume& predecessor) { inside_ = std::move(predecessor.inside_); }
    void MoveTo(const btTransform& objectPose);
    // The objects inside now, or swept through since the last look, that were not inside then;
    // in creation order. `owner` (the volume's own object) never enters.
    std::vector<GameObject*> TakeEntries(btCollisionWorld& world, const GameObject& owner,
                                         const std::vector<Sweep>& sweeps);

private:
    std::vector<GameObject*> Overlapping(btCollisionWorld& world, const GameObject& owner);
    bool Crossed(const Sweep& sweep);

    const Collider* source_;
    ColliderShape shape_;
    btCollisionObject object_;
    std::vector<GameObject*> inside_;
};

}  // namespace engine::physics
