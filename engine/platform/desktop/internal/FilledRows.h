#pragma once
// Private to engine/platform/desktop: how much of the picture a solid box is sure to fill, so
// that the sky, drawn behind everything after the meshes, is not even tried there. A software
// rasteriser pays for every pixel a triangle covers, hidden or not, and the ground fills the
// lower half of most views.
#include <glm/glm.hpp>

#include "engine/platform/desktop/internal/ViewMath.h"

namespace engine::gl {

// The rows, counted from the bottom of a `width` x `height` picture seen through `view` (clipped
// at `nearPlane` and `farPlane`), that one face of the box `model` (the unit box, turned, scaled
// and placed) fills from edge to edge. 0 when no face is sure to.
int RowsFilledByBox(const CameraView& view, float nearPlane, float farPlane, const glm::mat4& model,
                    int width, int height);

}  // namespace engine::gl
