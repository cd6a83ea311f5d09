/*
 * Keeps one body entry per scene object and runs each step in a fixed order: pending rebuilds,
 * transforms in, a due restart, simulation, poses back, then trigger calls. A change to an object
 * only marks its entry, and the rebuild waits for the next step, ray query or Find, unless a
 * component is leaving. bodies_ holds the entries and byObject_ points into it, so both must
 * change together.
 */
#include "engine/physics/PhysicsWorld.h"

#include <iterator>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/CollisionGroups.h"
#include "engine/physics/internal/PhysicsWorldImpl.h"

namespace engine {

using physics::FromBullet;
using physics::ToBullet;

namespace {

std::optional<SurfaceHit> FirstHit(btCollisionWorld& world, Vector3 from, Vector3 to, int meets) {
    btCollisionWorld::ClosestRayResultCallback ray(ToBullet(from), ToBullet(to));
    // The ray meets what a dynamic body meets among `meets`, and nothing else.
    ray.m_collisionFilterGroup = physics::kDynamicGroup;
    // Bullet tests both ways: the object's group must be in `meets`, and the object's own mask
    // must accept the dynamic group.
    ray.m_collisionFilterMask = meets;
    world.rayTest(ray.m_rayFromWorld, ray.m_rayToWorld, ray);
    if (!ray.hasHit()) return std::nullopt;
    return SurfaceHit{FromBullet(ray.m_hitPointWorld), FromBullet(ray.m_hitNormalWorld.normalized()),
                      static_cast<GameObject*>(ray.m_collisionObject->getUserPointer())};
}

}  // namespace

PhysicsWorld::Impl::Impl(Scene& scene) : scene_(scene) {
    Configure(btVector3(0, btScalar(-9.81), 0));
}

DebugLog& PhysicsWorld::Impl::log() {
    return scene_.log();
}

void PhysicsWorld::Impl::Configure(const btVector3& gravity) {
    bullet_->Configure(gravity);
    world_.setInternalTickCallback(&Impl::BeforeSubstep, this, true);
    // Bullet keeps one user pointer for both callbacks, and this call overwrites it, so `this` has
    // to be passed again.
    world_.setInternalTickCallback(&Impl::AfterSubstep, this);
}

void PhysicsWorld::Impl::BeforeSubstep(btDynamicsWorld* world, btScalar) {
    auto& impl = *static_cast<Impl*>(world->getWorldUserInfo());
    if (impl.impacts_.watching()) impl.impactScan_.BeforeSubstep(*world);
}

void PhysicsWorld::Impl::AfterSubstep(btDynamicsWorld* world, btScalar) {
    auto& impl = *static_cast<Impl*>(world->getWorldUserInfo());
    if (impl.impacts_.watching()) impl.impactScan_.AfterSubstep(*world, impl.impacts_);
}

void PhysicsWorld::Impl::RestartNow() {
    impacts_.Clear();
    // Read before the reset, which destroys the world that holds it.
    const btVector3 gravity = world_.getGravity();
    for (auto& body : bodies_) body.Detach();
    // The Bullet parts are made again in their own storage, so the bodies' references to the world
    // stay good; Bullet keeps history in each of them (the solver's seed, the broadphase's trees and
    // proxy counter, the dispatcher's manifold pool), and only new ones forget all of it.
    bullet_.reset();
    bullet_.emplace();
    Configure(gravity);
    // Sorting a list relinks its nodes without moving them, so the iterators in byObject_ stay
    // good. Creation order makes re-entry independent of the order in which entries were added.
    bodies_.sort([](const physics::ObjectBody& a, const physics::ObjectBody& b) {
        return a.object().serial() < b.object().serial();
    });
    for (auto& body : bodies_) body.Rejoin();
}

// A leaving component forces the rebuild at once, while it can still be told apart. Other changes
// are queued once: five setters called between two steps cost one rebuild.
void PhysicsWorld::Impl::Refresh(GameObject& object, const Component* leaving) {
    auto it = byObject_.find(&object);
    if (it == byObject_.end()) {
        bodies_.emplace_back(object, world_, scene_.log());
        it = byObject_.emplace(&object, std::prev(bodies_.end())).first;
    }
    if (leaving) {
        Rebuild(it, leaving);
    } else if (!it->second->waiting()) {
        it->second->MarkWaiting();
        waiting_.push_back(&object);
    }
}

void PhysicsWorld::Impl::Rebuild(BodyEntry entry, const Component* leaving) {
    if (entry->second->Rebuild(leaving)) return;
    // The list node goes first, because erasing the map entry would destroy the iterator that
    // leads to it.
    bodies_.erase(entry->second);
    byObject_.erase(entry);
}

physics::ObjectBody* PhysicsWorld::Impl::Find(const GameObject& object) {
    auto it = byObject_.find(&object);
    if (it == byObject_.end()) return nullptr;
    if (!it->second->waiting()) return &*it->second;
    Rebuild(it, nullptr);
    // Looked up again, since the rebuild may have erased the entry.
    it = byObject_.find(&object);
    return it == byObject_.end() ? nullptr : &*it->second;
}

void PhysicsWorld::Impl::MakeWaiting() {
    for (const GameObject* object : waiting_) {
        // The queued pointer serves only as a key, as Find or a leaving component may already have
        // rebuilt or dropped the entry.
        auto it = byObject_.find(object);
        if (it != byObject_.end() && it->second->waiting()) Rebuild(it, nullptr);
    }
    waiting_.clear();
}

void PhysicsWorld::Impl::Step(float seconds) {
    MakeWaiting();
    for (auto& body : bodies_) body.FollowTransform();
    if (restartDue_) {
        restartDue_ = false;
        RestartNow();
    }
    world_.StepExactly(seconds, physics::SubstepsOf(seconds));

    // Every sweep is gathered before the first trigger reads them, so a trigger early in the list
    // also sees bodies that come later.
    std::vector<physics::Sweep> sweeps;
    for (auto& body : bodies_) {
        body.WriteBack();
        if (auto sweep = body.LastSweep()) sweeps.push_back(*sweep);
    }
    // Reported after all bookkeeping: a component may add or remove bodies from its OnTriggerEnter.
    std::vector<std::pair<GameObject*, GameObject*>> entries;
    for (auto& body : bodies_)
        for (auto& volume : body.triggers())
            for (GameObject* other : volume->TakeEntries(world_, body.object(), sweeps))
                entries.emplace_back(&body.object(), other);
    for (auto& [trigger, other] : entries) ReportEntry(*trigger, *other);
}

void PhysicsWorld::Impl::ReportEntry(GameObject& trigger, GameObject& other) {
    // By index: a component may add components while it is called.
    for (std::size_t i = 0; i < trigger.components().size(); ++i) {
        // The reference is to the component itself, not to its slot, so it survives growth of the
        // list during the call.
        Component& c = *trigger.components()[i];
        if (c.enabled() && c.started() && !c.removed()) c.OnTriggerEnter(other);
    }
}

PhysicsWorld::PhysicsWorld(Scene& scene) : impl_(std::make_unique<Impl>(scene)) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Restart() {
    impl_->Restart();
    restarted_ = true;
}

// Several restarts between two calls are reported as one.
bool PhysicsWorld::TakeRestart() {
    return std::exchange(restarted_, false);
}

// With zero or negative time nothing runs, so queued rebuilds and a due restart stay pending.
void PhysicsWorld::Step(float seconds) {
    if (seconds > 0) impl_->Step(seconds);
}

ContactImpacts& PhysicsWorld::impacts() {
    return impl_->impacts();
}

Vector3 PhysicsWorld::gravity() const {
    return FromBullet(impl_->world().getGravity());
}

void PhysicsWorld::SetGravity(Vector3 g) {
    impl_->world().setGravity(ToBullet(g));
}

std::optional<SurfaceHit> PhysicsWorld::FirstStaticHit(Vector3 from, Vector3 to) const {
    // Brings in colliders changed since the last step, so the ray meets them as they are now.
    impl_->MakeWaiting();
    return FirstHit(impl_->world(), from, to, physics::kStaticGroup);
}

std::optional<SurfaceHit> PhysicsWorld::FirstSolidHit(Vector3 from, Vector3 to) const {
    impl_->MakeWaiting();
    return FirstHit(impl_->world(), from, to,
                    physics::kStaticGroup | physics::kDynamicGroup | physics::kKinematicGroup);
}

}  // namespace engine
