#pragma once
// The maker of the game's physics world, to hand to a new scene:
//   engine::Scene scene{registry, platform, engine::MakePhysicsWorld};
// A header of its own, so that the files that make scenes do not rebuild when the world changes.
#include "engine/core/Simulation.h"

namespace engine {

std::unique_ptr<Simulation> MakePhysicsWorld(Scene& scene);

}  // namespace engine
