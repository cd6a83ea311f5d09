#pragma once
// A camera looking along its object's +z. Its enabled switch says whether it draws; the game
// keeps exactly one camera on at a time.
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

class Scene;

class Camera final : public Component {
public:
    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    bool clearToSky = true;  // clear to the sky; otherwise to backgroundColor
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    float depth = 0;  // of several enabled cameras the deepest draws last, on top
};

// The enabled camera that draws on top: the highest depth, the first created on a tie. Nothing
// when every camera is off.
Camera* DrawingCamera(Scene& scene);

}  // namespace engine
