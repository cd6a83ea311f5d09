#pragma once
// Private to engine/platform/desktop: copies a picture of the target's size into the bound
// framebuffer, pixel for pixel, by drawing one triangle over it; the caller's scissor, depth test
// and blending apply. Software GL copies this way at the cost of a glBlitFramebuffer, but without
// the framebuffer switches a blit makes, each of which hands the frame so far to the rasteriser's
// threads: a frame that puts back a few parts of the kept world wakes them once, not twice a part.
#include "engine/platform/desktop/internal/GlApi.h"
#include "engine/platform/desktop/internal/GlProgram.h"

namespace engine {
class DebugLog;
}

namespace engine::gl {

class ScreenCopy {
public:
    explicit ScreenCopy(DebugLog& log);  // needs a current GL context
    ~ScreenCopy();
    ScreenCopy(const ScreenCopy&) = delete;
    ScreenCopy& operator=(const ScreenCopy&) = delete;

    bool valid() const { return program_.valid(); }
    // Draws `texture` over the viewport; nothing when the program did not build.
    void Draw(GLuint texture);

private:
    Program program_;
    GLuint emptyVao_ = 0;
};

}  // namespace engine::gl
