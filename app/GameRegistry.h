#pragma once
// Every component kind the shipped scene may use: the engine's and the game's.

namespace engine {
class ComponentRegistry;
}

void RegisterAllKinds(engine::ComponentRegistry& registry);
