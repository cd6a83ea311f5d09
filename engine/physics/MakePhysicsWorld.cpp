/*
 * Builds the PhysicsWorld for a scene and returns it as a Simulation.
 */
#include "engine/physics/MakePhysicsWorld.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

std::unique_ptr<Simulation> MakePhysicsWorld(Scene& scene) {
    return std::make_unique<PhysicsWorld>(scene);
}

}  // namespace engine
