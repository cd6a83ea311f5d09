#pragma once
// Clips everything under its object to the object's rectangle: the viewport of a scroll view.
// Parts outside are neither drawn nor hit.
#include "engine/core/Component.h"

namespace engine {

class RectMask final : public Component {};

}  // namespace engine
