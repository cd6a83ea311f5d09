#pragma once
// Makes the physics components known to the scene data under their names, with their fields:
// "Rigidbody", "BoxCollider", "SphereCollider", "MeshCollider".
namespace engine {

class ComponentRegistry;

void RegisterPhysicsKinds(ComponentRegistry& registry);

}  // namespace engine
