#pragma once
// What the screen shows right now, as the `show` step of a session prints it: the drawing
// camera, the shown canvases, and the texts, buttons and images a player can see, the buttons a
// tap would reach, whether a stroke can start, with the saved progress, where the current wall
// stands on the screen, and what the aim guide says.
#include <string>

namespace engine {
class Component;
class Scene;
}  // namespace engine

// One JSON object on one line.
std::string ScreenReport(engine::Scene& scene);
// A component counts as shown when it is on and so is the canvas it is drawn on.
bool Shown(const engine::Component& c);
