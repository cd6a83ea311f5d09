/*
 * Picks the drawing camera in one pass; the strict > keeps the earlier of two equal depths.
 */
#include "engine/world/Camera.h"

#include "engine/core/Scene.h"

namespace engine {

Camera* DrawingCamera(Scene& scene) {
    Camera* top = nullptr;
    for (Camera* camera : scene.ComponentsOf<Camera>())
        if (camera->enabled() && (!top || camera->depth > top->depth)) top = camera;
    return top;
}

}  // namespace engine
