#pragma once
// Private to engine/physics: the Bullet world behind PhysicsWorld, and the table of objects in it.
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <list>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/physics/ContactImpacts.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/BulletParts.h"
#include "engine/physics/internal/ImpactScan.h"
#include "engine/physics/internal/ObjectBody.h"

namespace engine {

class Component;
class DebugLog;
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
    // See PhysicsWorld::Restart: done as the next step begins, once the bodies have taken their
    // objects' poses.
    void Restart() { restartDue_ = true; }
    btDiscreteDynamicsWorld& world() { return world_; }
    ContactImpacts& impacts() { return impacts_; }
    DebugLog& log();
    // Every object's part, made now if it was waiting, in the order the world meets them.
    const std::list<physics::ObjectBody>& bodies() {
        MakeWaiting();
        return bodies_;
    }

private:
    using BodyEntry =
        std::unordered_map<const GameObject*, std::list<physics::ObjectBody>::iterator>::iterator;
    // Rebuilds the entry's part leaving out `leaving`, and forgets the entry when nothing is left.
    void Rebuild(BodyEntry entry, const Component* leaving);
    void ReportEntry(GameObject& trigger, GameObject& other);
    void RestartNow();
    // The scene world's settings: the shared ones, and the impact watch around each sub-step.
    void Configure(const btVector3& gravity);
    // Bullet calls them around each sub-step, through the world's own tick callbacks (not globals).
    static void BeforeSubstep(btDynamicsWorld* world, btScalar seconds);
    static void AfterSubstep(btDynamicsWorld* world, btScalar seconds);

    Scene& scene_;
    ContactImpacts impacts_;
    physics::ImpactScan impactScan_;
    std::optional<physics::BulletParts> bullet_{std::in_place};
    physics::SteppedWorld& world_ = bullet_->world;
    // In the order the objects entered, so that every pass over them runs the same way each run;
    // declared last, so that the bodies leave the world before it goes.
    std::list<physics::ObjectBody> bodies_;
    std::unordered_map<const GameObject*, std::list<physics::ObjectBody>::iterator> byObject_;
    // In the order they were changed; an object may have left since.
    std::vector<const GameObject*> waiting_;
    bool restartDue_ = false;
};

}  // namespace engine
