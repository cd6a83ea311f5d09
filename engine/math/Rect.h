#pragma once
// An axis-aligned rectangle: (x, y) is its lower-left corner in the space the owner says.
#include "engine/math/Vector3.h"

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const Rect&) const = default;
    // Edges included, as a finger on the border of a rectangle is inside it.
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
};

}  // namespace engine
