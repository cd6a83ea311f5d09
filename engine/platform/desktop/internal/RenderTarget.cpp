/*
 * Keeps a colour texture and an optional depth renderbuffer behind one framebuffer, and scales the
 * picture into the window. Bind makes the GL objects on first use and again whenever the size
 * changes, so it needs a current GL context. BlitToWindow copies what was drawn since then, so a
 * Bind has to come first.
 */
#include "engine/platform/desktop/internal/RenderTarget.h"

#include <cmath>

namespace engine::gl {

RenderTarget::~RenderTarget() {
    Release();
}

// Zeroed names make a second call do nothing, and a zero fbo_ makes the next Bind build again.
void RenderTarget::Release() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (color_) glDeleteTextures(1, &color_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    fbo_ = color_ = depth_ = 0;
}

bool RenderTarget::Bind(int width, int height) {
    const bool remade = width != width_ || height != height_ || !fbo_;
    if (remade) {
        Release();
        width_ = width;
        height_ = height;
        glGenTextures(1, &color_);
        glBindTexture(GL_TEXTURE_2D, color_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // The default minifying filter expects mipmaps; with level 0 alone the texture would be
        // incomplete and could not be sampled.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glGenFramebuffers(1, &fbo_);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
        if (depthFormat_) {
            glGenRenderbuffers(1, &depth_);
            glBindRenderbuffer(GL_RENDERBUFFER, depth_);
            glRenderbufferStorage(GL_RENDERBUFFER, depthFormat_, width, height);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    return remade;
}

void RenderTarget::BlitToWindow(const ViewportFit& fit, int windowWidth, int windowHeight) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // A scissor left on would clip both the clear and the blit. It stays off afterwards.
    glDisable(GL_SCISSOR_TEST);
    auto x0 = static_cast<GLint>(std::lround(fit.offset.x));
    auto y0 = static_cast<GLint>(std::lround(fit.offset.y));
    auto x1 = static_cast<GLint>(std::lround(fit.offset.x + static_cast<float>(width_) * fit.scale));
    auto y1 = static_cast<GLint>(std::lround(fit.offset.y + static_cast<float>(height_) * fit.scale));
    // Bars are cleared only where the picture leaves window uncovered: 1280x720 at scale 1.5 and
    // offset (0, 60) fills rows 60 to 1140 of a 1920x1200 window, so it clears.
    if (x0 > 0 || y0 > 0 || x1 < windowWidth || y1 < windowHeight) {
        glViewport(0, 0, windowWidth, windowHeight);
        glClearColor(0.04f, 0.05f, 0.08f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // At one to one nearest copies each pixel unchanged; any stretch is smoothed.
    bool exact = x1 - x0 == width_ && y1 - y0 == height_;
    glBlitFramebuffer(0, 0, width_, height_, x0, y0, x1, y1, GL_COLOR_BUFFER_BIT,
                      exact ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace engine::gl
