/*
 * Scales by the smaller of the two axis ratios, so neither side overflows the window, and maps
 * points both ways.
 */
#include "engine/platform/desktop/ViewportFit.h"

#include <algorithm>

namespace engine {

ViewportFit ViewportFit::Of(float pictureW, float pictureH, float windowW, float windowH) {
    if (!(pictureW > 0 && pictureH > 0 && windowW > 0 && windowH > 0)) return {};
    ViewportFit fit;
    // 1280x720 in 1920x1200 gives min(1.5, 1.67) = 1.5 and an offset of (0, 60).
    fit.scale = std::min(windowW / pictureW, windowH / pictureH);
    fit.offset = {(windowW - pictureW * fit.scale) / 2, (windowH - pictureH * fit.scale) / 2};
    return fit;
}

Vector2 ViewportFit::ToPicture(Vector2 windowPoint) const {
    return {(windowPoint.x - offset.x) / scale, (windowPoint.y - offset.y) / scale};
}

Vector2 ViewportFit::ToWindow(Vector2 picturePoint) const {
    return offset + picturePoint * scale;
}

}  // namespace engine
