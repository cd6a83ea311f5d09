/*
 * Fills one registry with the engine's interface, world and physics kinds, then adds the game's
 * own kinds to it.
 */
#include "app/GameRegistry.h"

#include "GameKinds.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/physics/PhysicsKinds.h"
#include "engine/ui/UiKinds.h"
#include "engine/world/WorldKinds.h"

void RegisterAllKinds(engine::ComponentRegistry& registry) {
    engine::RegisterUiKinds(registry);
    engine::RegisterWorldKinds(registry);
    engine::RegisterPhysicsKinds(registry);
    RegisterGameKinds(registry);
}
