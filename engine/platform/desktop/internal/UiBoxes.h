#pragma once
// Private to engine/platform/desktop: gathers the rectangles an interface frame changed into a
// few boxes, so that a spinning coin in one corner and a pulsing button in another cost their
// two squares and not the screen between them, and a frame that grew costs its four sides.
//   UiBoxes boxes;  boxes.Add(lo, hi);  ...;  std::vector<UiBox> parts = boxes.Done(displaySize);
#include <imgui.h>

#include <vector>

#include "engine/platform/desktop/internal/UiRenderer.h"

namespace engine::gl {

// Window pixels, y down, from `lo` to `hi`.
struct UiArea {
    ImVec2 lo, hi;
};

class UiBoxes {
public:
    // Window pixels, y down, from `lo` to `hi`.
    void Add(ImVec2 lo, ImVec2 hi);
    // Whole pixels, grown by one on every side (antialiased shapes reach half a pixel past their
    // vertices), cut to the display; boxes merged where one draw costs less than two, and cut so
    // that none overlaps another.
    std::vector<UiBox> Done(ImVec2 displaySize);

private:
    void MergeAt(std::size_t i, std::size_t j);  // j into i
    std::vector<UiArea> boxes_;
};

}  // namespace engine::gl
