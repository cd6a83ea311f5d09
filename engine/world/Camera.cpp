#include "engine/world/Camera.h"

#include "engine/core/Scene.h"

namespace engine {

Camera* DrawingCamera(Scene& scene) {
    Camera* top = nullptr;
    for (const auto& o : scene.objects())
        for (Camera* camera : o->GetComponents<Camera>())
            if (camera->enabled() && DrawsOver(*camera, top)) top = camera;
    return top;
}

}  // namespace engine
