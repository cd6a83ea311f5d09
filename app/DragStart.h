#pragma once
// Where a finger starts a stroke of DX pixels right and DY pixels down so that the whole stroke
// stays on the screen and neither end lies in the aim controls' reserved rectangle.
#include <optional>

#include "engine/math/Vector3.h"

namespace engine {
class Scene;
}

std::optional<engine::Vector2> DragStart(engine::Scene& scene, float dx, float dy);
