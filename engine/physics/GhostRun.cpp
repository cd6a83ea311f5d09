#include "engine/physics/GhostRun.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <algorithm>
#include <list>
#include <memory>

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

// The trigger volumes of the goal, each a lone object outside the world that the ball is tested against.
struct GoalVolumes {
    std::vector<physics::ColliderShape> shapes;
    std::list<btCollisionObject> objects;
    btVector3 low{0, 0, 0}, high{0, 0, 0};

    GoalVolumes(const GameObject* goal, DebugLog& log) {
        if (!goal) return;
        const btTransform pose(ToBullet(goal->transform().rotation()),
                               ToBullet(goal->transform().position()));
        bool first = true;
        for (const Collider* c : goal->GetComponents<Collider>()) {
            if (!c->enabled() || !c->isTrigger()) continue;
            physics::ColliderShape shape =
                physics::MakeColliderShape(*c, goal->transform().lossyScale(), false, log);
            if (!shape.shape) continue;
            btCollisionObject& o = objects.emplace_back();
            o.setCollisionShape(shape.shape.get());
            o.setWorldTransform(pose * btTransform(btQuaternion::getIdentity(), shape.offset));
            btVector3 l, h;
            shape.shape->getAabb(o.getWorldTransform(), l, h);
            if (first) {
                low = l;
                high = h;
            }
            low.setMin(l);
            high.setMax(h);
            first = false;
            shapes.push_back(std::move(shape));
        }
    }
    bool empty() const { return objects.empty(); }
};

struct InsideTest : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Touching is not yet inside, as for the scene's triggers.
        if (point.getDistance() < 0) inside = true;
        return 0;
    }
    bool inside = false;
};

bool Inside(btCollisionWorld& world, btCollisionObject& ball, GoalVolumes& goal) {
    btVector3 low, high;
    ball.getCollisionShape()->getAabb(ball.getWorldTransform(), low, high);
    if (!TestAabbAgainstAabb2(low, high, goal.low, goal.high)) return false;
    for (btCollisionObject& volume : goal.objects) {
        InsideTest test;
        world.contactPairTest(&ball, &volume, test);
        if (test.inside) return true;
    }
    return false;
}

}  // namespace

GhostFlight FlyGhost(PhysicsWorld& scenePhysics, const GhostShot& shot, float fixedStep) {
    GhostFlight flight;
    auto* rigidbody = shot.ball ? shot.ball->GetComponent<Rigidbody>() : nullptr;
    physics::ObjectBody* ballBody = rigidbody ? scenePhysics.impl().Find(*shot.ball) : nullptr;
    if (!ballBody || !ballBody->dynamicBody()) return flight;

    physics::BulletParts bullet(kGhostPool);
    bullet.Configure(scenePhysics.impl().world().getGravity());

    // Every body of the scene's world, in the order that world takes them at the launch (see
    // PhysicsWorld::Restart), so that the ghost meets its pairs and contacts in the same order.
    std::vector<const physics::ObjectBody*> parts;
    for (const physics::ObjectBody& body : scenePhysics.impl().bodies()) parts.push_back(&body);
    std::sort(parts.begin(), parts.end(), [](const physics::ObjectBody* a, const physics::ObjectBody* b) {
        return a->object().serial() < b->object().serial();
    });
    // Declared after the world's parts, so that they go first; each leaves the world as it goes.
    struct Copies {
        btDiscreteDynamicsWorld& world;
        std::list<std::unique_ptr<btRigidBody>> bodies;
        ~Copies() {
            for (auto& body : bodies) world.removeRigidBody(body.get());
        }
    } copies{bullet.world, {}};
    btRigidBody* ball = nullptr;
    btTransform objectFromBody = btTransform::getIdentity();
    for (const physics::ObjectBody* part : parts) {
        btRigidBody* real = part->bodyInWorld();
        if (!real) continue;
        const btTransform pose = StartPose(*part, shot);
        const auto* settings = part->object().GetComponent<Rigidbody>();
        if (real->isStaticOrKinematicObject() || !settings)
            copies.bodies.push_back(FixedCopy(*real, pose));
        else
            copies.bodies.push_back(DynamicCopy(*real, settings->mass(), pose));
        btRigidBody& copy = *copies.bodies.back();
        if (part == ballBody) {
            ball = &copy;
            Release(copy);
            objectFromBody = part->BodyPoseFor(btTransform::getIdentity()).inverse();
        }
        const btBroadphaseProxy* proxy = real->getBroadphaseHandle();
        bullet.world.addRigidBody(&copy, proxy->m_collisionFilterGroup, proxy->m_collisionFilterMask);
        if (real->getFlags() & BT_DISABLE_WORLD_GRAVITY) copy.setGravity(real->getGravity());
    }
    if (!ball) return flight;
    ball->applyCentralImpulse(ToBullet(shot.impulse));

    btVector3 low, high;
    ball->getCollisionShape()->getAabb(btTransform::getIdentity(), low, high);
    flight.radius = (high - low).x() * btScalar(0.5);
    GoalVolumes goal(shot.goal, scenePhysics.impl().log());
    bool goalDecided = goal.empty();

    // Whole steps of the scene's world, each its sub-steps: the same motion as sub-step by sub-step,
    // for a third less of Bullet's bookkeeping over every body, and the goal looked at after each
    // step as the scene's triggers are.
    const int substeps = physics::SubstepsOf(fixedStep);
    const int longest = static_cast<int>(shot.longest / fixedStep);
    const int sampleEvery = std::max(1, static_cast<int>(shot.sampleEvery / fixedStep + 0.5f));
    auto position = [&] { return FromBullet((ball->getWorldTransform() * objectFromBody).getOrigin()); };
    Vector3 last = position();
    flight.path.push_back(last);
    // A ball stopped by the wall may still drop back into the goal; one past the wall's front and
    // the goal's far side by its radius, running along +x, does not come back.
    const float beyond = std::max(shot.frontX, goal.empty() ? shot.frontX : goal.high.x()) + flight.radius;
    bool turnedBack = false;
    for (int i = 1; i <= longest; ++i) {
        bullet.world.StepExactly(fixedStep, substeps);
        const Vector3 now = position();
        flight.substeps = i * substeps;
        if (!flight.crossing && last.x < shot.frontX && now.x >= shot.frontX) {
            const float share = (shot.frontX - last.x) / (now.x - last.x);
            flight.crossing = last + (now - last) * share;
        }
        // Thrown back from the wall before its centre got there: it will not get there.
        turnedBack = turnedBack || (now.x > shot.frontX - 2 * flight.radius && now.x < last.x);
        if (!goalDecided && Inside(bullet.world, *ball, goal)) flight.enteredGoal = goalDecided = true;
        if (now.x > beyond) goalDecided = true;
        last = now;
        const bool stopped = !ball->isActive() || now.y < shot.lowestY;
        const bool done = stopped || ((flight.crossing || turnedBack) && goalDecided);
        if (done || i % sampleEvery == 0 || i == longest) flight.path.push_back(now);
        if (done) break;
    }
    flight.seconds = static_cast<float>(flight.substeps / substeps) * fixedStep;
    return flight;
}

}  // namespace engine
