#pragma once
// Private to engine/platform/desktop: an off-screen picture, a colour texture that later passes
// sample and, when asked for, a depth buffer to draw it with. The world is drawn into one and
// kept there, so that a frame in which nothing of it moved shows it again instead of drawing it.
#include "engine/platform/desktop/internal/GlApi.h"

#include "engine/platform/desktop/ViewportFit.h"

namespace engine::gl {

class RenderTarget {
public:
    // `depthFormat` 0 for none.
    explicit RenderTarget(GLenum depthFormat) : depthFormat_(depthFormat) {}
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // Binds the target for drawing, at this size (re-made when the size changed, its picture
    // then undefined). True when it was re-made.
    bool Bind(int width, int height);
    // Copies the picture into the window's framebuffer at `fit`, with bars where the shapes
    // differ.
    void BlitToWindow(const ViewportFit& fit, int windowWidth, int windowHeight) const;
    GLuint framebuffer() const { return fbo_; }
    GLuint colorTexture() const { return color_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    void Release();
    GLenum depthFormat_;
    GLuint fbo_ = 0, color_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace engine::gl
