#pragma once
// The root of a screen of UI. Its enabled switch is its drawing: a disabled canvas draws nothing
// of what lies under it. Its rectangle is the whole screen.
#include "engine/core/Component.h"

namespace engine {

class Canvas final : public Component {
public:
    int sortOrder = 0;  // canvases with a higher order draw, and take touches, on top
};

}  // namespace engine
