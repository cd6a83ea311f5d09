/*
 * Ties the names used in scene data to pointers to the components' private members, which is why
 * each class befriends this function. Values written through these pointers bypass the setters, so
 * no clamping or Refresh happens on that path.
 */
#include "engine/physics/PhysicsKinds.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

void RegisterPhysicsKinds(ComponentRegistry& registry) {
    registry.Register<Rigidbody>("Rigidbody")
        .Field("mass", &Rigidbody::mass_)
        .Field("angularDrag", &Rigidbody::angularDrag_)
        .Field("useGravity", &Rigidbody::useGravity_)
        .Field("isKinematic", &Rigidbody::isKinematic_)
        .Field("detectCollisions", &Rigidbody::detectCollisions_)
        .Field("constraints", &Rigidbody::constraints_);

    // Adds the fields held in the Collider base to a derived kind's registration. The type of
    // `kind` depends on the argument, so the calls need the `template` keyword.
    auto colliderFields = [](auto kind) {
        kind.template Field<bool>("isTrigger", &Collider::isTrigger_)
            .template Field<float>("friction", &Collider::friction_)
            .template Field<float>("bounciness", &Collider::bounciness_);
        // Handing the registration back lets each caller chain its own fields after the shared
        // ones.
        return kind;
    };
    colliderFields(registry.Register<BoxCollider>("BoxCollider"))
        .Field("center", &BoxCollider::center_)
        .Field("size", &BoxCollider::size_);
    colliderFields(registry.Register<SphereCollider>("SphereCollider"))
        .Field("center", &SphereCollider::center_)
        .Field("radius", &SphereCollider::radius_);
    colliderFields(registry.Register<MeshCollider>("MeshCollider"))
        .Field("vertices", &MeshCollider::vertices_)
        .Field("triangles", &MeshCollider::triangles_)
        .Field("convex", &MeshCollider::convex_);
}

}  // namespace engine
