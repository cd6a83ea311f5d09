#pragma once
// Private to engine/physics: the Bullet world behind PhysicsWorld, and the table of objects in it.
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <list>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/physics/ContactImpacts.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/ImpactScan.h"
#include "engine/physics/internal/ObjectBody.h"
#include "engine/physics/internal/ShuffleOnceSolver.h"
#include "engine/physics/internal/SteppedWorld.h"

namespace engine {

class Component;
class GameObject;

struct PhysicsWorld::Impl {
    explicit Impl(Scene& scene);
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    // The object's part of the world is to be made again from its components. It is made when the
    // world next steps or is asked, so a wall that is parked as soon as it is loaded never gets a
    // body; a component on its way out (`leaving`) is taken out at once, as it may not outlive the call.
    void Refresh(GameObject& object, const Component* leaving = nullptr);
    // The object's part of the world, made now if it was waiting; nothing when it has none.
    physics::ObjectBody* Find(const GameObject& object);
    // Makes every part that waits.
    void MakeWaiting();
    void Step(float seconds);
    // See PhysicsWorld::Restart.
    void Restart();
    btDiscreteDynamicsWorld& world() { return world_; }
    ContactImpacts& impacts() { return impacts_; }

private:
    // Each world has its own of every Bullet part, so two scenes can step on two threads. Bullet's
    // globals stay untouched: no contact callback (gContactAddedCallback and its kin are process-wide)
    // and no global tuning; what Bullet itself writes to globals are statistics counters only.
    struct Bullet {
        btDefaultCollisionConfiguration configuration{PoolSizes()};
        btCollisionDispatcher dispatcher{&configuration};
        btDbvtBroadphase broadphase;
        physics::ShuffleOnceSolver solver;
        physics::SteppedWorld world{&dispatcher, &broadphase, &solver, &configuration};
    };

    // Bullet's pools hold 4096 contacts and 4096 pair algorithms, every one of them written to when
    // the world is made (once per attempt, at the launch): 4 MB touched for walls that meet a few
    // hundred contacts at most. Past its pool, Bullet takes from the heap.
    static btDefaultCollisionConstructionInfo PoolSizes() {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = 1024;
        info.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
        return info;
    }

    using BodyEntry =
        std::unordered_map<const GameObject*, std::list<physics::ObjectBody>::iterator>::iterator;
    void Configure(const btVector3& gravity);
    // Rebuilds the entry's part leaving out `leaving`, and forgets the entry when nothing is left.
    void Rebuild(BodyEntry entry, const Component* leaving);
    void ReportEntry(GameObject& trigger, GameObject& other);
    // Bullet calls them around each sub-step, through the world's own tick callbacks (not globals).
    static void BeforeSubstep(btDynamicsWorld* world, btScalar seconds);
    static void AfterSubstep(btDynamicsWorld* world, btScalar seconds);

    Scene& scene_;
    ContactImpacts impacts_;
    physics::ImpactScan impactScan_;
    std::optional<Bullet> bullet_{std::in_place};
    physics::SteppedWorld& world_ = bullet_->world;
    // In the order the objects entered, so that every pass over them runs the same way each run;
    // declared last, so that the bodies leave the world before it goes.
    std::list<physics::ObjectBody> bodies_;
    std::unordered_map<const GameObject*, std::list<physics::ObjectBody>::iterator> byObject_;
    // In the order they were changed; an object may have left since.
    std::vector<const GameObject*> waiting_;
};

}  // namespace engine
