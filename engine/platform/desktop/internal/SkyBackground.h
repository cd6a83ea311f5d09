#pragma once
// Private to engine/platform/desktop: the gradient sky behind the world. Its colours depend only
// on where the camera looks, not where it stands, so while the camera keeps its turn (the aiming
// view, the follow camera riding with the ball) the sky is drawn once into a picture of its own
// and only copied after that; a turning camera (the finish orbit) gets it drawn directly, since a
// picture made for one frame would cost more than it saves.
#include <glm/glm.hpp>

#include "engine/platform/desktop/internal/GlApi.h"
#include "engine/platform/desktop/internal/GlProgram.h"
#include "engine/platform/desktop/internal/RenderTarget.h"
#include "engine/platform/desktop/internal/ScreenCopy.h"

namespace engine {
class DebugLog;
}

namespace engine::gl {

struct CameraView;

class SkyBackground {
public:
    explicit SkyBackground(DebugLog& log);  // needs a current GL context
    ~SkyBackground();
    SkyBackground(const SkyBackground&) = delete;
    SkyBackground& operator=(const SkyBackground&) = delete;

    // Draws the sky into `target` (bound, `width` x `height`) wherever its depth is still the far
    // plane, above the `filledRows` at the bottom that the meshes are known to fill. Returns the
    // draw calls made.
    int Draw(const CameraView& view, glm::vec3 lightDirection, GLuint target, int width, int height,
             int filledRows = 0);

private:
    // Everything the sky's colours depend on.
    struct Look {
        glm::mat4 turn{0};  // the view-projection without the camera's position
        glm::vec3 light{0};
        int width = 0, height = 0;
        bool operator==(const Look&) const = default;
    };
    void Shade(const Look& look);

    Program sky_;
    ScreenCopy copy_;
    RenderTarget kept_{0};
    Look keptLook_, lastLook_;
    bool keptValid_ = false;
    GLuint emptyVao_ = 0;
};

}  // namespace engine::gl
