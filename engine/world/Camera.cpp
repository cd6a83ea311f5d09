#include "engine/world/Camera.h"

#include "engine/core/Scene.h"

namespace engine {

Camera* DrawingCamera(Scene& scene) {
    Camera* top = nullptr;
    for (Camera* camera : scene.ComponentsOf<Camera>())
        if (camera->enabled() && DrawsOver(*camera, top)) top = camera;
    return top;
}

}  // namespace engine
