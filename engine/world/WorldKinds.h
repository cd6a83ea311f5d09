#pragma once
// Makes the world component kinds (cameras, meshes, particles, sound) and their fields known to
// the scene data.
namespace engine {

class ComponentRegistry;

void RegisterWorldKinds(ComponentRegistry& registry);

}  // namespace engine
