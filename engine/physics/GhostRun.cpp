#include "engine/physics/GhostRun.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <algorithm>
#include <list>
#include <memory>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/CollisionGroups.h"
#include "engine/physics/internal/PhysicsWorldImpl.h"

namespace engine {

using physics::FromBullet;
using physics::ToBullet;

namespace {

// A ball against the track and a wall at rest: a few hundred contacts at most.
constexpr int kGhostPool = 256;
// A sub-step's bookkeeping over every body costs about what two moving bodies cost.
constexpr int kWorkPerSubstep = 2;

// Where an object stands once the swinging part is back at rest, worked out as Transform works it
// out (the same operations in the same order), so that the ghost starts exactly where the ball will.
struct Placement {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
};

Placement PlacedWith(const Transform& t, const Transform& swinging, Quaternion swingingLocal) {
    const Quaternion local = &t == &swinging ? swingingLocal : t.localRotation();
    if (!t.parent()) return {t.localPosition(), local, t.localScale()};
    const Placement up = PlacedWith(*t.parent(), swinging, swingingLocal);
    return {up.rotation * Vector3::Scale(t.localPosition(), up.scale) + up.position,
            (up.rotation * local).normalized(), Vector3::Scale(up.scale, t.localScale())};
}

bool Within(const GameObject& o, const Transform* part) {
    for (const Transform* t = &o.transform(); t; t = t->parent())
        if (t == part) return true;
    return false;
}

// Where a body starts the flight: a body of the swinging part where the part's rest puts it, any
// other where the next step would take it.
btTransform StartPose(const physics::ObjectBody& part, const GhostShot& shot) {
    if (!shot.swinging || !Within(part.object(), shot.swinging)) return part.PoseAtNextStep();
    const Transform* above = shot.swinging->parent();
    const Quaternion local =
        (above ? above->rotation().Inverse() * shot.restRotation : shot.restRotation).normalized();
    const Placement at = PlacedWith(part.object().transform(), *shot.swinging, local);
    return part.BodyPoseFor(btTransform(ToBullet(at.rotation), ToBullet(at.position)));
}

void CopySurface(const btRigidBody& from, btRigidBody& to) {
    to.setFriction(from.getFriction());
    to.setRestitution(from.getRestitution());
    to.setRollingFriction(from.getRollingFriction());
    to.setSpinningFriction(from.getSpinningFriction());
}

void Place(btRigidBody& body, const btTransform& pose) {
    body.setWorldTransform(pose);
    body.setInterpolationWorldTransform(pose);
    body.updateInertiaTensor();
}

// A static or kinematic body as it stands.
std::unique_ptr<btRigidBody> FixedCopy(btRigidBody& real, const btTransform& pose) {
    auto copy = std::make_unique<btRigidBody>(
        btRigidBody::btRigidBodyConstructionInfo(0, nullptr, real.getCollisionShape()));
    copy->setCollisionFlags(real.getCollisionFlags());
    Place(*copy, pose);
    CopySurface(real, *copy);
    copy->forceActivationState(real.getActivationState());
    return copy;
}

// A moving body as ObjectBody makes it (mass, inertia of its shape, drag, thresholds) with the
// motion and the sleep it has now; one frozen on every axis enters asleep, as at a restart.
std::unique_ptr<btRigidBody> DynamicCopy(btRigidBody& real, float mass, const btTransform& pose) {
    btVector3 inertia(mass, mass, mass);
    btCollisionShape* shape = real.getCollisionShape();
    if (shape->getShapeType() != EMPTY_SHAPE_PROXYTYPE) shape->calculateLocalInertia(mass, inertia);
    auto copy = std::make_unique<btRigidBody>(
        btRigidBody::btRigidBodyConstructionInfo(mass, nullptr, shape, inertia));
    copy->setCollisionFlags(real.getCollisionFlags());
    copy->setFlags(real.getFlags());
    Place(*copy, pose);
    CopySurface(real, *copy);
    copy->setDamping(real.getLinearDamping(), real.getAngularDamping());
    copy->setSleepingThresholds(real.getLinearSleepingThreshold(), real.getAngularSleepingThreshold());
    copy->setCcdMotionThreshold(real.getCcdMotionThreshold());
    copy->setCcdSweptSphereRadius(real.getCcdSweptSphereRadius());
    copy->setLinearFactor(real.getLinearFactor());
    copy->setAngularFactor(real.getAngularFactor());
    copy->setLinearVelocity(real.getLinearVelocity());
    copy->setAngularVelocity(real.getAngularVelocity());
    copy->setDeactivationTime(real.getDeactivationTime());
    const bool frozen = real.getLinearFactor().isZero() && real.getAngularFactor().isZero();
    copy->forceActivationState(frozen ? ISLAND_SLEEPING : real.getActivationState());
    return copy;
}

// The ball as the launch leaves it: every axis free, awake, still but for the impulse to come.
void Release(btRigidBody& ball) {
    const btVector3 zero(0, 0, 0), free(1, 1, 1);
    ball.setLinearFactor(free);
    ball.setAngularFactor(free);
    ball.setLinearVelocity(zero);
    ball.setAngularVelocity(zero);
    ball.forceActivationState(ACTIVE_TAG);
    ball.setDeactivationTime(0);
}

// The trigger volumes of the goal, each a lone object outside the world that the world is tested
// against, and how far along +x they reach.
struct GoalVolumes {
    std::vector<physics::ColliderShape> shapes;
    std::list<btCollisionObject> objects;
    btScalar farX = 0;

    GoalVolumes(const GameObject* goal, DebugLog& log) {
        if (!goal) return;
        const btTransform pose(ToBullet(goal->transform().rotation()),
                               ToBullet(goal->transform().position()));
        for (const Collider* c : goal->GetComponents<Collider>()) {
            if (!c->enabled() || !c->isTrigger()) continue;
            physics::ColliderShape shape =
                physics::MakeColliderShape(*c, goal->transform().lossyScale(), false, log);
            if (!shape.shape) continue;
            btCollisionObject& o = objects.emplace_back();
            o.setCollisionShape(shape.shape.get());
            o.setWorldTransform(pose * btTransform(btQuaternion::getIdentity(), shape.offset));
            btVector3 low, high;
            shape.shape->getAabb(o.getWorldTransform(), low, high);
            farX = objects.size() == 1 ? high.x() : std::max(farX, high.x());
            shapes.push_back(std::move(shape));
        }
    }
    bool empty() const { return objects.empty(); }
};

// Anything that moves inside the goal: whatever enters a trigger counts, a brick knocked into the
// finish zone as well as the ball (and none is inside when the flight begins).
struct InsideTest : btCollisionWorld::ContactResultCallback {
    InsideTest() {
        m_collisionFilterGroup = physics::kTriggerGroup;
        m_collisionFilterMask = physics::kTriggerMask;
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Touching is not yet inside, as for the scene's triggers.
        if (point.getDistance() < 0) inside = true;
        return 0;
    }
    bool inside = false;
};

bool SomethingInside(btCollisionWorld& world, GoalVolumes& goal) {
    for (btCollisionObject& volume : goal.objects) {
        InsideTest test;
        world.contactTest(&volume, test);
        if (test.inside) return true;
    }
    return false;
}

}  // namespace

struct GhostRun::Impl {
    // Declared first, so that the copies leave the world before it goes.
    physics::BulletParts bullet{kGhostPool};
    struct Copy {
        std::shared_ptr<const physics::BodyShape> shape;  // the scene's, kept while the copy flies
        std::unique_ptr<btRigidBody> body;
    };
    std::list<Copy> copies;
    std::optional<GoalVolumes> goal;
    btRigidBody* ball = nullptr;
    btTransform objectFromBody = btTransform::getIdentity();
    GhostShot shot;
    float fixedStep = 0;
    int steps = 0;
    float nextSample = 0;
    float beyond = 0;
    std::optional<float> beyondAt;  // when the ball got past it
    Vector3 last;
    bool goalDecided = false, turnedBack = false, done = false;
    GhostFlight flight;

    ~Impl() {
        for (Copy& copy : copies) bullet.world.removeRigidBody(copy.body.get());
    }
    void CopyWorld(PhysicsWorld& scenePhysics, const physics::ObjectBody& ballBody);
    // One step; returns its work (see GhostRun::Fly).
    int Step();
    Vector3 Position() const { return FromBullet((ball->getWorldTransform() * objectFromBody).getOrigin()); }
};

void GhostRun::Impl::CopyWorld(PhysicsWorld& scenePhysics, const physics::ObjectBody& ballBody) {
    // Every body of the scene's world, in the order that world takes them at the launch (see
    // PhysicsWorld::Restart), so that the ghost meets its pairs and contacts in the same order.
    std::vector<const physics::ObjectBody*> parts;
    for (const physics::ObjectBody& body : scenePhysics.impl().bodies()) parts.push_back(&body);
    std::sort(parts.begin(), parts.end(), [](const physics::ObjectBody* a, const physics::ObjectBody* b) {
        return a->object().serial() < b->object().serial();
    });
    for (const physics::ObjectBody* part : parts) {
        btRigidBody* real = part->bodyInWorld();
        if (!real) continue;
        const btTransform pose = StartPose(*part, shot);
        const auto* settings = part->object().GetComponent<Rigidbody>();
        std::unique_ptr<btRigidBody> copy = real->isStaticOrKinematicObject() || !settings
                                                ? FixedCopy(*real, pose)
                                                : DynamicCopy(*real, settings->mass(), pose);
        if (part == &ballBody) {
            ball = copy.get();
            Release(*ball);
            objectFromBody = part->BodyPoseFor(btTransform::getIdentity()).inverse();
        }
        const btBroadphaseProxy* proxy = real->getBroadphaseHandle();
        bullet.world.addRigidBody(copy.get(), proxy->m_collisionFilterGroup, proxy->m_collisionFilterMask);
        if (real->getFlags() & BT_DISABLE_WORLD_GRAVITY) copy->setGravity(real->getGravity());
        copies.push_back({part->shape(), std::move(copy)});
    }
}

int GhostRun::Impl::Step() {
    // Whole steps of the scene's world, as long as the scene's: Bullet applies gravity to a body
    // woken within a step only from the next one, so the steps' length matters in a crash.
    const float step = flight.enteredGoal && shot.goalStep > 0 ? shot.goalStep : fixedStep;
    const int substeps = physics::SubstepsOf(step);
    const int work = substeps * (kWorkPerSubstep + bullet.world.AwakeBodies());
    bullet.world.StepExactly(step, substeps);
    ++steps;
    const Vector3 now = Position();
    flight.substeps += substeps;
    flight.seconds += step;
    if (!flight.crossing && last.x < shot.frontX && now.x >= shot.frontX) {
        const float share = (shot.frontX - last.x) / (now.x - last.x);
        flight.crossing = last + (now - last) * share;
    }
    // Thrown back from the wall before its centre got there: it will not get there.
    turnedBack = turnedBack || (now.x > shot.frontX - 2 * flight.radius && now.x < last.x);
    if (!goalDecided && SomethingInside(bullet.world, *goal)) flight.enteredGoal = goalDecided = true;
    // What the ball knocks over may still fall into the goal a moment after it has gone past.
    if (now.x > beyond && !beyondAt) beyondAt = flight.seconds;
    if (beyondAt && flight.seconds - *beyondAt >= shot.knockedWithin) goalDecided = true;
    last = now;
    const bool stopped = !ball->isActive() || now.y < shot.lowestY || flight.seconds >= shot.longest;
    done = stopped || ((flight.crossing || turnedBack) && goalDecided);
    if (done || flight.seconds >= nextSample - 1e-4f) {
        flight.path.push_back(now);
        nextSample += shot.sampleEvery;
    }
    return work;
}

GhostRun::GhostRun(PhysicsWorld& scenePhysics, const GhostShot& shot, float fixedStep)
    : impl_(std::make_unique<Impl>()) {
    Impl& g = *impl_;
    g.done = true;
    auto* rigidbody = shot.ball ? shot.ball->GetComponent<Rigidbody>() : nullptr;
    physics::ObjectBody* ballBody = rigidbody ? scenePhysics.impl().Find(*shot.ball) : nullptr;
    if (!ballBody || !ballBody->dynamicBody()) return;
    g.shot = shot;
    g.bullet.Configure(scenePhysics.impl().world().getGravity());
    g.CopyWorld(scenePhysics, *ballBody);
    if (!g.ball) return;
    g.ball->applyCentralImpulse(ToBullet(shot.impulse));

    btVector3 low, high;
    g.ball->getCollisionShape()->getAabb(btTransform::getIdentity(), low, high);
    g.flight.radius = (high - low).x() * btScalar(0.5);
    g.goal.emplace(shot.goal, scenePhysics.impl().log());
    g.goalDecided = g.goal->empty();
    // A ball stopped by the wall may still drop back into the goal; one past the wall's front and
    // the goal's far side by its radius, running along +x, does not come back.
    g.beyond = std::max(shot.frontX, g.goal->empty() ? shot.frontX : g.goal->farX) + g.flight.radius;
    g.fixedStep = fixedStep;
    g.nextSample = shot.sampleEvery;
    g.last = g.Position();
    g.flight.path.push_back(g.last);
    g.done = false;
}

GhostRun::~GhostRun() = default;

int GhostRun::Fly(int work) {
    int done = 0;
    while (done < work && !impl_->done) done += impl_->Step();
    return done;
}

bool GhostRun::done() const {
    return impl_->done;
}

const GhostFlight& GhostRun::flight() const {
    return impl_->flight;
}

}  // namespace engine
