#pragma once
// What the picture tests look for: where a point of the world lands in a camera's picture, and
// whether a pixel shows a given material's colour under the game's light and haze.
#include <optional>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
}

namespace desktoptest {

// The pixel (x right, y down from the top) where the camera sees the point, for a picture of
// width x height; nothing for a point behind the camera or outside the picture.
std::optional<engine::Vector2> ProjectToPicture(const engine::Camera& camera, engine::Vector3 world,
                                                int width, int height);

// True when the pixel has the material's hue (within 22 degrees) and some of its colourfulness:
// light and haze change how bright and how grey a colour looks, not which colour it is.
bool ShowsColour(engine::Color pixel, engine::Color material);

}  // namespace desktoptest
