#pragma once
// Private to engine/platform/desktop: shows a few rectangles of the back buffer in the window and
// leaves the back buffer as it was, where the GL can (GLX's MESA_copy_sub_buffer, which software
// GL under X has). A frame whose interface changed in one corner then costs that corner, not a
// copy of the whole window.
#include <vector>

#include "engine/platform/desktop/internal/UiRenderer.h"

namespace engine::gl {

class SubBufferPresent {
public:
    // Looks at the current context, which `glx` says was made through GLX (SDL's X11 video
    // driver); unavailable otherwise or without the extension.
    explicit SubBufferPresent(bool glx);
    bool available() const { return display_ != nullptr; }
    // The rectangles in window pixels, y down; `windowHeight` turns them to GL's y up.
    void Show(const std::vector<UiBox>& parts, int windowHeight) const;

private:
    void* display_ = nullptr;                      // an X Display
    [[maybe_unused]] unsigned long drawable_ = 0;  // a GLXDrawable; the page has none
};

}  // namespace engine::gl
