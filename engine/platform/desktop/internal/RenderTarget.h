#pragma once
// Private to engine/platform/desktop: an off-screen picture with its depth buffer. The window
// draws the game's render size into one and scales it into the window with bars where the shapes
// differ; the 3-D pass draws into one whose colour it then reads back to smooth the edges.
#include "engine/platform/desktop/internal/GlApi.h"

#include "engine/platform/desktop/ViewportFit.h"

namespace engine::gl {

class RenderTarget {
public:
    // A `readable` target keeps its colour in a texture that a shader can sample.
    explicit RenderTarget(bool readable = false) : readable_(readable) {}
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // Binds the target for drawing, at this size (re-made when the size changed).
    void Bind(int width, int height);
    // Scales the picture into the bound-by-default window framebuffer at `fit`.
    void BlitToWindow(const ViewportFit& fit, int windowWidth, int windowHeight) const;
    // The colour texture of a readable target, linearly filtered; 0 otherwise or before Bind.
    GLuint colorTexture() const { return readable_ ? color_ : 0; }

private:
    void Release();
    bool readable_;
    GLuint fbo_ = 0, color_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace engine::gl
