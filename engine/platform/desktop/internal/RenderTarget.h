#pragma once
// Private to engine/platform/desktop: the picture at the game's render size (the start-up's
// resolution rule sets it), drawn off screen and then scaled into the window with bars where
// the shapes differ.
#include "engine/platform/desktop/internal/GlApi.h"

#include "engine/platform/desktop/ViewportFit.h"

namespace engine::gl {

class RenderTarget {
public:
    RenderTarget() = default;
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // Binds the target for drawing, at this size (re-made when the size changed).
    void Bind(int width, int height);
    // Scales the picture into the bound-by-default window framebuffer at `fit`.
    void BlitToWindow(const ViewportFit& fit, int windowWidth, int windowHeight) const;

private:
    void Release();
    GLuint fbo_ = 0, color_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace engine::gl
