#pragma once
// Rectangles on the screen, as the layout tests compare them.
#include "engine/math/Rect.h"

namespace sessions {

// True when the two share more than an edge.
inline bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

}  // namespace sessions
