#pragma once
// What the game cannot be played without, checked once the scene data has loaded: the managers,
// the main menu, every wall and every ball. Data that loads but lacks one of them is malformed.
#include <string>

namespace engine {
class Scene;
}

// Throws engine::SceneLoadError, one line naming the root file and what is missing.
void CheckGameScene(const engine::Scene& scene, const std::string& rootFile);
