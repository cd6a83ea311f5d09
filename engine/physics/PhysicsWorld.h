#pragma once
// The scene's rigid-body world (Bullet behind it). Rigidbody and the colliders put their objects in
// it; the scene steps it once per fixed step. Each step: objects whose transform the game set (also
// through a parent) are teleported there, the world advances one step of the given length, dynamic
// bodies write their poses back to their transforms, and trigger entries are reported.
#include <memory>
#include <optional>

#include "engine/core/Simulation.h"
#include "engine/math/Vector3.h"

namespace engine {

class ContactImpacts;
class Scene;

class GameObject;

struct SurfaceHit {
    Vector3 point;
    Vector3 normal;                // of the surface, towards where the ray came from
    GameObject* object = nullptr;  // whose collider it is
};

class PhysicsWorld : public Simulation {
public:
    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // One step of exactly `seconds`, solved as equal sub-steps of at most 1/200 s (stacks of light
    // bricks stand still only at that length); nothing happens for a step of zero or less.
    void Step(float seconds) override;
    // Starts the world afresh from the scene as it stands at the next step: every body keeps its
    // velocity and sleep and enters where the game has put it by then (so what the game places in
    // the same frame, after this call, enters there), but what the world had gathered on its way
    // here (contacts and their cached pushes, the broadphase's trees, the solver's shuffled order)
    // is dropped, the bodies enter again in the order their objects were created, and the next
    // fixed step comes one whole step from now. What follows then depends on the scene alone, not
    // on how long or by which road it got here.
    void Restart();
    // True once after each Restart: the scene's frame loop times its fixed steps from there.
    bool TakeRestart() override;
    // The contacts between objects as they begin, with how hard they met; gathered only once
    // something watches them (ContactImpacts.h).
    ContactImpacts& impacts();
    // (0, -9.81, 0) to begin with.
    Vector3 gravity() const;
    void SetGravity(Vector3 g);
    // Where the segment from `from` to `to` first meets a static collider (the ground, the track;
    // not bodies, not triggers); nothing when it meets none.
    std::optional<SurfaceHit> FirstStaticHit(Vector3 from, Vector3 to) const;
    // The same for every collider but triggers: static ones and bodies alike.
    std::optional<SurfaceHit> FirstSolidHit(Vector3 from, Vector3 to) const;

    // For the physics components only.
    struct Impl;
    Impl& impl() { return *impl_; }

private:
    PhysicsWorld& world() override { return *this; }

    std::unique_ptr<Impl> impl_;
    bool restarted_ = false;
};

}  // namespace engine
