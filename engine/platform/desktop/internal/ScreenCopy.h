#pragma once
// Private to engine/platform/desktop: copies a picture of the target's size into the bound
// framebuffer, pixel for pixel, by drawing one triangle over it; the caller's scissor, depth test
// and blending apply. Mesa's software GL blits through a copy of its own that switches to the
// target framebuffer and back for every blit; drawing the parts of the kept world back this way
// stays in the window's framebuffer and took a fifth off the idle menu's processor time.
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
