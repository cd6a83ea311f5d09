#pragma once
// Marks a canvas as taking touches. Its enabled switch is the canvas's hit-testing: a canvas
// without an enabled raycaster lets every touch through to what lies under it.
#include "engine/core/Component.h"

namespace engine {

class GraphicRaycaster final : public Component {};

}  // namespace engine
