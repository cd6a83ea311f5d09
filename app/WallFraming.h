#pragma once
// Where the current wall stands on the screen: the box around its bricks as the drawing camera
// projects them, in screen pixels with the origin at the top left (as a screenshot counts them).
#include <optional>
#include <vector>

#include "engine/math/Rect.h"

namespace engine {
class Scene;
class Transform;
}  // namespace engine

// Nothing when no camera draws, the scene has no level manager, or no brick of the current wall
// shows on the screen. Bricks partly on the screen count whole, so a wall cut by the screen's
// edge gives a box that reaches past it.
std::optional<engine::Rect> WallOnScreen(engine::Scene& scene);

// The box around the unit boxes of these objects (each scaled and turned with its object, as the
// renderer's meshes are) on the screen; nothing when no camera draws or none of them shows.
std::optional<engine::Rect> BoxesOnScreen(engine::Scene& scene,
                                          const std::vector<const engine::Transform*>& objects);
