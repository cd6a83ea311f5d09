/*
 * Composes and inverts affine maps, treating the axes as matrix columns and carrying the origin
 * separately.
 */
#include "engine/ui/Affine2D.h"

#include <cmath>

namespace engine {

Affine2D Affine2D::operator*(const Affine2D& inner) const {
    return {ApplyLinear(inner.xAxis), ApplyLinear(inner.yAxis), Apply(inner.origin)};
}

std::optional<Affine2D> Affine2D::Inverse() const {
    float det = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
    if (std::fabs(det) < 1e-12f) return std::nullopt;
    Affine2D inv{{yAxis.y / det, -xAxis.y / det}, {-yAxis.x / det, xAxis.x / det}, {0, 0}};
    // With scale 2 and origin (6, 4), the inverse axes halve, so its origin becomes (-3, -2).
    Vector2 o = inv.ApplyLinear(origin);
    inv.origin = {-o.x, -o.y};
    return inv;
}

}  // namespace engine
