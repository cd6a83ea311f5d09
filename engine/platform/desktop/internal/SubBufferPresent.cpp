/*
 * Remembers the current GLX display and drawable when sub-buffer copies are supported, and later
 * copies single boxes through them.
 */
#include "engine/platform/desktop/internal/SubBufferPresent.h"

#ifndef __EMSCRIPTEN__
#include <epoxy/glx.h>
#endif

namespace engine::gl {

SubBufferPresent::SubBufferPresent([[maybe_unused]] bool glx) {
#ifndef __EMSCRIPTEN__
    if (!glx) return;
    Display* display = glXGetCurrentDisplay();
    GLXDrawable drawable = glXGetCurrentDrawable();
    if (!display || !drawable ||
        !epoxy_has_glx_extension(display, DefaultScreen(display), "GLX_MESA_copy_sub_buffer"))
        return;
    // Set only after every check has passed, because a non-null display_ is what available() and
    // Show go by.
    display_ = display;
    drawable_ = drawable;
#endif
}

// GL counts rows from the bottom: in a 720-high window a box from y 10 to 30 starts at row 690, 20
// high.
void SubBufferPresent::Show(const std::vector<UiBox>& parts, int windowHeight) const {
#ifndef __EMSCRIPTEN__
    if (!display_) return;
    glFlush();
    for (const UiBox& b : parts)
        glXCopySubBufferMESA(static_cast<Display*>(display_), drawable_, b.x0, windowHeight - b.y1,
                             b.x1 - b.x0, b.y1 - b.y0);
#else
    (void)parts;
    (void)windowHeight;
#endif
}

}  // namespace engine::gl
