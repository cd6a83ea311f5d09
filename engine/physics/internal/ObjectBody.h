#pragma once
// Private to engine/physics: one scene object's part of the Bullet world. Its enabled solid colliders
// make one body (static without a Rigidbody, else kinematic or dynamic as the Rigidbody says) and each
// enabled trigger collider one volume. The body's pose follows the transform when the game sets it,
// and a dynamic body writes its pose back after each step.
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/internal/ColliderShape.h"
#include "engine/physics/internal/TriggerVolume.h"

namespace engine {
class Component;
class DebugLog;
class GameObject;
class Rigidbody;
}  // namespace engine

namespace engine::physics {

class ObjectBody {
public:
    ObjectBody(GameObject& object, btDiscreteDynamicsWorld& world, DebugLog& log);
    ~ObjectBody();
    ObjectBody(const ObjectBody&) = delete;
    ObjectBody& operator=(const ObjectBody&) = delete;

    GameObject& object() const { return object_; }
    // Makes everything again from the object's components, leaving out `leaving` (a component on its
    // way out). A dynamic body keeps its velocity. False when nothing of the object is left in the world.
    bool Rebuild(const Component* leaving);
    // Changed since it was last made, and to be made again before the world steps.
    bool waiting() const { return waiting_; }
    void MarkWaiting() { waiting_ = true; }
    // Mass, drag, gravity and frozen axes of a dynamic body, which need no rebuild.
    void ApplySettings(const Rigidbody& settings);
    // Before a step: teleports to the transform if the game set it (or an ancestor) since the world last did.
    void FollowTransform();
    // Stops a dynamic body where its transform now stands and puts it to sleep.
    void Sleep();
    // After a step: a dynamic body's pose goes back to the transform.
    void WriteBack();
    // Out of the world and back in as it was (see PhysicsWorld::Restart); nothing is woken.
    void Detach();
    void Rejoin();
    // The dynamic body, or nothing for static colliders and kinematic bodies.
    btRigidBody* dynamicBody() const { return dynamic_ ? body_.get() : nullptr; }
    // The body of any kind while it is in the world; nothing when it is out of it or has none.
    btRigidBody* bodyInWorld() const { return inWorld_ ? body_.get() : nullptr; }
    // The body's shape, for a copy of the body that keeps it as long as the copy lives.
    std::shared_ptr<const BodyShape> shape() const { return shape_; }
    // Where the body starts the next step: where the game put its object since the last step,
    // else where it stands.
    btTransform PoseAtNextStep() const;
    // The body's pose for its object at `objectPose`.
    btTransform BodyPoseFor(const btTransform& objectPose) const { return BodyPose(objectPose); }
    // The stretch the body covered in the last step if it moved fast enough to skip through a volume.
    std::optional<Sweep> LastSweep() const;
    const std::vector<std::unique_ptr<TriggerVolume>>& triggers() const { return triggers_; }

private:
    void Leave();
    void RebuildTriggers(const std::vector<const Collider*>& colliders);
    void ConfigureBody(const Rigidbody* settings, int& group, int& mask);
    void Teleport();
    // A dynamic body with every axis frozen.
    bool Frozen() const;
    btTransform ObjectPose() const;
    btTransform BodyPose(const btTransform& objectPose) const;
    void WakeBodiesTouching(const btCollisionObject& o);

    GameObject& object_;
    btDiscreteDynamicsWorld& world_;
    DebugLog& log_;
    // Shared with the ghost flights that carry a copy of the body, which may outlive this shape.
    std::shared_ptr<const BodyShape> shape_;
    // Kept across rebuilds, so that a dynamic body keeps its velocity through them.
    std::unique_ptr<btRigidBody> body_;
    bool waiting_ = false;
    bool inWorld_ = false;
    bool detached_ = false;
    int group_ = 0;
    int mask_ = 0;
    bool dynamic_ = false;
    bool awake_ = false;
    std::vector<std::unique_ptr<TriggerVolume>> triggers_;
    Vector3 builtScale_{1, 1, 1};
    std::uint64_t syncedVersion_ = 0;
    btVector3 stepStart_{0, 0, 0};
};

}  // namespace engine::physics
