/*
 * Turns a world point into a picture pixel through the camera's pose and field of view, and
 * compares colours by hue and saturation. Tests chain the two: the first gives the pixel to read,
 * the second judges its colour.
 */
#include "PictureChecks.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/world/Camera.h"

namespace desktoptest {

using namespace engine;

namespace {

struct HueSat {
    float hue;  // degrees
    float saturation;
};

HueSat ToHueSat(Color c) {
    float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
    float span = hi - lo;
    // Greys have no hue and get 0. Black leaves here too, before the division by hi.
    if (span <= 1e-6f) return {0, 0};
    float h = hi == c.r   ? std::fmod((c.g - c.b) / span, 6.0f)
              : hi == c.g ? (c.b - c.r) / span + 2
                          : (c.r - c.g) / span + 4;
    // Adding 360 lifts negative hues: -10 becomes 350.
    return {std::fmod(h * 60 + 360, 360.0f), span / hi};
}

}  // namespace

std::optional<Vector2> ProjectToPicture(const Camera& camera, Vector3 world, int width, int height) {
    const Transform& eye = camera.transform();
    Vector3 local = eye.rotation().Inverse() * (world - eye.position());
    if (local.z <= camera.nearClipPlane) return std::nullopt;
    // The field of view is the full vertical angle in degrees; dividing by 360 rather than 180
    // halves it, so 60 gives 1 / tan(30°), about 1.73.
    float f = 1 / std::tan(camera.fieldOfView * 3.14159265f / 360);
    float aspect = static_cast<float>(width) / static_cast<float>(height);
    float x = (local.x / local.z) * f / aspect, y = (local.y / local.z) * f;
    if (std::fabs(x) > 1 || std::fabs(y) > 1) return std::nullopt;
    return Vector2{(x + 1) / 2 * static_cast<float>(width), (1 - y) / 2 * static_cast<float>(height)};
}

bool ShowsColour(Color pixel, Color material) {
    HueSat p = ToHueSat(pixel), m = ToHueSat(material);
    float apart = std::fabs(p.hue - m.hue);
    // Hue is a circle: 350 and 10 differ by 340, but are 20 apart the short way.
    apart = std::min(apart, 360 - apart);
    return apart <= 22 && p.saturation >= 0.18f;
}

}  // namespace desktoptest
