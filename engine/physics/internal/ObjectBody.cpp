#include "engine/physics/internal/ObjectBody.h"

#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/CollisionGroups.h"

namespace engine::physics {

namespace {

// Slower than this a body counts as resting, and after half a second at rest it sleeps (see
// RestingSleep.h): a wall that stands still must not creep by solver jitter before the ball comes.
constexpr btScalar kSleepLinear = 0.1f;
constexpr btScalar kSleepAngular = 0.1f;
// A body that moves more than half its thinnest extent in one step is swept by a sphere almost that
// thick, so a ball cannot pass through a thin brick between two steps.
constexpr btScalar kCcdSphereShare = 0.9f;
// A body with no collider still needs a spin inertia; this is a unit one per unit of mass.
const btVector3 kBareInertia(1, 1, 1);

const Rigidbody* EnabledRigidbody(const GameObject& o, const Component* leaving) {
    for (const Rigidbody* rb : o.GetComponents<Rigidbody>())
        if (rb != leaving && rb->enabled()) return rb;
    return nullptr;
}

btVector3 FreeAxes(int constraints, int xFlag, int yFlag, int zFlag) {
    auto free = [constraints](int flag) { return (constraints & flag) ? btScalar(0) : btScalar(1); };
    return {free(xFlag), free(yFlag), free(zFlag)};
}

struct BodyWaker : btBroadphaseAabbCallback {
    explicit BodyWaker(const btCollisionObject& self) : self(self) {}
    bool process(const btBroadphaseProxy* proxy) override {
        auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (o != &self && !o->isStaticOrKinematicObject()) o->activate(true);
        return true;
    }
    const btCollisionObject& self;
};

}  // namespace

ObjectBody::ObjectBody(GameObject& object, btDiscreteDynamicsWorld& world, DebugLog& log)
    : object_(object), world_(world), log_(log) {}

ObjectBody::~ObjectBody() {
    Leave();
}

void ObjectBody::Leave() {
    if (!inWorld_) return;
    // Bullet wakes nobody when a body leaves; whatever rested on it must fall.
    WakeBodiesTouching(*body_);
    world_.removeRigidBody(body_.get());
    inWorld_ = false;
}

bool ObjectBody::Rebuild(const Component* leaving) {
    waiting_ = false;
    Leave();
    const Rigidbody* settings = EnabledRigidbody(object_, leaving);
    std::vector<const Collider*> solids;
    std::vector<const Collider*> volumes;
    for (const Collider* c : object_.GetComponents<Collider>())
        if (c != leaving && c->enabled()) (c->isTrigger() ? volumes : solids).push_back(c);
    builtScale_ = object_.transform().lossyScale();
    syncedVersion_ = object_.transform().version();
    dynamic_ = settings && !settings->isKinematic();
    RebuildTriggers(volumes);

    std::vector<ColliderShape> parts;
    for (const Collider* c : solids)
        if (ColliderShape part = MakeColliderShape(*c, builtScale_, dynamic_, log_); part.shape)
            parts.push_back(std::move(part));
    if (parts.empty() && !settings) {
        body_.reset();
        shape_.reset();
        dynamic_ = false;
        return !triggers_.empty();
    }

    auto shape = std::make_shared<BodyShape>(std::move(parts));
    if (body_) {
        body_->setCollisionShape(&shape->shape());
    } else {
        body_ = std::make_unique<btRigidBody>(
            btRigidBody::btRigidBodyConstructionInfo(0, nullptr, &shape->shape()));
        body_->setUserPointer(&object_);
    }
    shape_ = std::move(shape);
    const Collider* material = solids.empty() ? nullptr : solids.front();
    body_->setFriction(material ? material->friction() : 0);
    body_->setRestitution(material ? material->bounciness() : 0);

    btTransform pose = BodyPose(ObjectPose());
    body_->setWorldTransform(pose);
    body_->setInterpolationWorldTransform(pose);
    ConfigureBody(settings, group_, mask_);
    world_.addRigidBody(body_.get(), group_, mask_);
    inWorld_ = true;
    awake_ = dynamic_;
    return true;
}

void ObjectBody::Detach() {
    detached_ = inWorld_;
    if (!inWorld_) return;
    world_.removeRigidBody(body_.get());
    inWorld_ = false;
}

void ObjectBody::Rejoin() {
    if (!detached_) return;
    detached_ = false;
    // A body frozen on every axis cannot move, so it enters asleep, as it would after half a second
    // at rest; awake, it would stir the broadphase every step and change the order in which the
    // world meets everything else.
    if (dynamic_ && Frozen()) body_->setActivationState(ISLAND_SLEEPING);
    world_.addRigidBody(body_.get(), group_, mask_);
    inWorld_ = true;
}

void ObjectBody::RebuildTriggers(const std::vector<const Collider*>& colliders) {
    std::vector<std::unique_ptr<TriggerVolume>> rebuilt;
    btTransform pose = ObjectPose();
    for (const Collider* c : colliders) {
        ColliderShape shape = MakeColliderShape(*c, builtScale_, false, log_);
        if (!shape.shape) continue;
        auto volume = std::make_unique<TriggerVolume>(*c, std::move(shape));
        for (auto& old : triggers_)
            if (old->MadeFrom(*c)) volume->TakeOverInside(*old);
        volume->MoveTo(pose);
        rebuilt.push_back(std::move(volume));
    }
    triggers_ = std::move(rebuilt);
}

void ObjectBody::ConfigureBody(const Rigidbody* settings, int& group, int& mask) {
    const btVector3 zero(0, 0, 0);
    const int flags = body_->getCollisionFlags() &
                      ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    if (!dynamic_) {
        body_->setMassProps(0, zero);
        body_->setLinearVelocity(zero);
        body_->setAngularVelocity(zero);
        body_->setCcdMotionThreshold(0);
        body_->setCcdSweptSphereRadius(0);
    }
    if (!settings) {
        body_->setCollisionFlags(flags | btCollisionObject::CF_STATIC_OBJECT);
        body_->forceActivationState(ISLAND_SLEEPING);
        group = kStaticGroup;
        mask = kStaticMask;
        return;
    }
    if (settings->isKinematic()) {
        body_->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        // Kept awake, so that what it touches wakes when the game moves it.
        body_->forceActivationState(DISABLE_DEACTIVATION);
        group = kKinematicGroup;
        mask = settings->detectCollisions() ? kKinematicMask : kNothingMask;
        return;
    }
    body_->setCollisionFlags(flags);
    body_->forceActivationState(ACTIVE_TAG);
    body_->setDeactivationTime(0);
    body_->setSleepingThresholds(kSleepLinear, kSleepAngular);
    btScalar ccd = 0;
    if (shape_->solid()) {
        btVector3 low, high;
        shape_->shape().getAabb(btTransform::getIdentity(), low, high);
        btVector3 half = (high - low) * btScalar(0.5);
        ccd = std::min({half.x(), half.y(), half.z()});
    }
    body_->setCcdMotionThreshold(ccd);
    body_->setCcdSweptSphereRadius(ccd * kCcdSphereShare);
    ApplySettings(*settings);
    group = kDynamicGroup;
    mask = settings->detectCollisions() && shape_->solid() ? kDynamicMask : kNothingMask;
}

void ObjectBody::ApplySettings(const Rigidbody& settings) {
    if (!dynamic_ || !body_) return;
    const btScalar mass = settings.mass();
    btVector3 inertia = kBareInertia * mass;
    if (shape_->solid()) shape_->shape().calculateLocalInertia(mass, inertia);
    body_->setMassProps(mass, inertia);
    body_->updateInertiaTensor();
    // Bullet's damping is the share lost per second; the drag is a rate, as the game's numbers mean it.
    body_->setDamping(0, 1 - std::exp(-std::max(0.0f, settings.angularDrag())));
    if (settings.useGravity()) {
        body_->setFlags(body_->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body_->setGravity(world_.getGravity());
    } else {
        body_->setFlags(body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body_->setGravity(btVector3(0, 0, 0));
    }
    namespace rc = RigidbodyConstraints;
    const int frozen = settings.constraints();
    const btVector3 linear = FreeAxes(frozen, rc::FreezePositionX, rc::FreezePositionY, rc::FreezePositionZ);
    const btVector3 angular = FreeAxes(frozen, rc::FreezeRotationX, rc::FreezeRotationY, rc::FreezeRotationZ);
    body_->setLinearFactor(linear);
    body_->setAngularFactor(angular);
    // Bullet integrates the velocity whatever the factors say; a frozen axis must carry none.
    body_->setLinearVelocity(body_->getLinearVelocity() * linear);
    body_->setAngularVelocity(body_->getAngularVelocity() * angular);
    body_->activate(true);
}

void ObjectBody::FollowTransform() {
    const Transform& t = object_.transform();
    if (t.version() != syncedVersion_) {
        if (t.lossyScale() != builtScale_)
            Rebuild(nullptr);
        else
            Teleport();
        syncedVersion_ = t.version();
    }
    if (body_) stepStart_ = body_->getWorldTransform().getOrigin();
}

void ObjectBody::Sleep() {
    if (!dynamic_ || !body_) return;
    // A pose the game has just set is taken now: taken at the next step, the jump would wake it.
    FollowTransform();
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
    body_->setActivationState(ISLAND_SLEEPING);
}

void ObjectBody::Teleport() {
    const btTransform pose = ObjectPose();
    for (auto& volume : triggers_) volume->MoveTo(pose);
    if (!inWorld_) return;
    const bool fixed = body_->isStaticObject();
    if (fixed) WakeBodiesTouching(*body_);
    const btTransform bodyPose = BodyPose(pose);
    // World and interpolation pose together: a kinematic body jumps rather than sweeping at speed.
    body_->setWorldTransform(bodyPose);
    body_->setInterpolationWorldTransform(bodyPose);
    body_->updateInertiaTensor();
    world_.updateSingleAabb(body_.get());
    if (fixed) WakeBodiesTouching(*body_);
    if (dynamic_) body_->activate(true);
}

void ObjectBody::WriteBack() {
    if (!dynamic_ || !inWorld_) return;
    // A body frozen on every axis goes only where the game puts it; writing its pose back would only
    // add rounding to a transform that the game (or a parent's motion) keeps exact.
    if (Frozen()) return;
    // One more write after falling asleep: the step that put it to sleep still moved it.
    const bool awake = body_->isActive();
    if (!awake && !awake_) return;
    awake_ = awake;
    const btTransform pose =
        body_->getWorldTransform() * btTransform(btQuaternion::getIdentity(), -shape_->offset());
    Transform& t = object_.transform();
    t.SetRotation(FromBullet(pose.getRotation()));
    t.SetPosition(FromBullet(pose.getOrigin()));
    syncedVersion_ = t.version();
    for (auto& volume : triggers_) volume->MoveTo(pose);
}

bool ObjectBody::Frozen() const {
    return body_->getLinearFactor().isZero() && body_->getAngularFactor().isZero();
}

std::optional<Sweep> ObjectBody::LastSweep() const {
    if (!dynamic_ || !inWorld_ || body_->getCcdSweptSphereRadius() <= 0) return std::nullopt;
    if (!(body_->getBroadphaseHandle()->m_collisionFilterMask & kTriggerGroup)) return std::nullopt;
    const btVector3 end = body_->getWorldTransform().getOrigin();
    if ((end - stepStart_).length2() <= body_->getCcdSquareMotionThreshold()) return std::nullopt;
    return Sweep{&object_, stepStart_, end, body_->getCcdSweptSphereRadius()};
}

btTransform ObjectBody::PoseAtNextStep() const {
    if (!body_ || object_.transform().version() != syncedVersion_) return BodyPose(ObjectPose());
    return body_->getWorldTransform();
}

btTransform ObjectBody::ObjectPose() const {
    const Transform& t = object_.transform();
    return btTransform(ToBullet(t.rotation()), ToBullet(t.position()));
}

btTransform ObjectBody::BodyPose(const btTransform& objectPose) const {
    return objectPose *
           btTransform(btQuaternion::getIdentity(), shape_ ? shape_->offset() : btVector3(0, 0, 0));
}

void ObjectBody::WakeBodiesTouching(const btCollisionObject& o) {
    btVector3 low, high;
    o.getCollisionShape()->getAabb(o.getWorldTransform(), low, high);
    BodyWaker waker(o);
    world_.getBroadphase()->aabbTest(low, high, waker);
}

}  // namespace engine::physics
