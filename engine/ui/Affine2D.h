#pragma once
// A 2-D affine map: how the own space of a UI object (reference pixels about its centre, y up)
// lands on its parent's space or on the screen. Keeping the whole map, not just a rectangle,
// lets a turned or scaled object (the prize wheel, a pulsing banner) be hit exactly.
#include <optional>

#include "engine/math/Vector3.h"

namespace engine {

struct Affine2D {
    Vector2 xAxis{1, 0};   // where (1, 0) goes, relative to the origin
    Vector2 yAxis{0, 1};   // where (0, 1) goes, relative to the origin
    Vector2 origin{0, 0};  // where (0, 0) goes

    Vector2 Apply(Vector2 p) const { return origin + ApplyLinear(p); }
    // Applies the map without its translation: for movements rather than points.
    Vector2 ApplyLinear(Vector2 v) const { return xAxis * v.x + yAxis * v.y; }
    // The map that applies `inner` first, then this one.
    Affine2D operator*(const Affine2D& inner) const;
    // Nothing when the map flattens the plane (a zero scale): no point can be found through it.
    std::optional<Affine2D> Inverse() const;
};

}  // namespace engine
