#pragma once
// The physics world as the scene's frame loop sees it. The scene owns its world through this face
// alone, so the core builds without a physics header; whoever makes a scene hands it the maker of
// its world (engine/physics/MakePhysicsWorld.h for the game's), and a change inside the physics
// world rebuilds only the files that use it.
#include <memory>

namespace engine {

class PhysicsWorld;
class Scene;

class Simulation {
public:
    Simulation() = default;
    Simulation(const Simulation&) = delete;
    Simulation& operator=(const Simulation&) = delete;
    virtual ~Simulation() = default;

    // One fixed step of `seconds`, run after every component's FixedUpdate of that step.
    virtual void Step(float seconds) = 0;
    // True once after the world was restarted: the frame then times its fixed steps from there.
    virtual bool TakeRestart() = 0;
    // The world itself, as components reach it through Scene::physics().
    virtual PhysicsWorld& world() = 0;
};

// Makes the world of a scene under construction: it may keep the scene, but must not use it yet.
using SimulationMaker = std::unique_ptr<Simulation> (*)(Scene& scene);

}  // namespace engine
