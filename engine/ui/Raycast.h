#pragma once
// Finding what a touch lands on. A raycast target is an enabled Image with raycastTarget on an
// enabled canvas whose GraphicRaycaster is enabled. Canvases with a higher sortOrder lie on top
// (on a tie, the one created later); within a canvas, later in hierarchy order (depth first,
// children after their parent) lies on top. A dialog's panel thus blocks what lies under it.
#include "engine/math/Vector3.h"

namespace engine {

class Scene;
class GameObject;

// The object of the topmost raycast target under the screen point; nothing when none is there.
GameObject* Raycast(Scene& scene, Vector2 screenPoint);

}  // namespace engine
