#pragma once
// Every component kind the scene data may name, with its scene-set fields, the start order
// between kinds, and the button handlers by name. This is the one place that order is decided.

namespace engine {
class ComponentRegistry;
}

void RegisterGameKinds(engine::ComponentRegistry& registry);
