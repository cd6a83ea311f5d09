#pragma once
// Makes the UI component kinds and their fields known to the scene data.
namespace engine {

class ComponentRegistry;

void RegisterUiKinds(ComponentRegistry& registry);

}  // namespace engine
