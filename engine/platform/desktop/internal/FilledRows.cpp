#include "engine/platform/desktop/internal/FilledRows.h"

#include <algorithm>
#include <cmath>

namespace engine::gl {

namespace {

// Kept from the face's edges and the clip planes, against rounding.
constexpr float kInside = 0.4999f;
constexpr float kClipMargin = 1.001f;

struct Face {
    int axis;    // of the box's own, 0 to 2
    float side;  // -0.5 or 0.5
};

// Whether the ray from the eye through the picture's point (x, y) (pixels, from the bottom left)
// meets the face inside its edges, between the clip planes.
bool Meets(const CameraView& view, const glm::mat4& toWorld, const glm::mat4& toBox, glm::vec3 eyeInBox,
           const Face& face, float nearPlane, float farPlane, glm::vec2 ndc) {
    glm::vec4 far = toWorld * glm::vec4(ndc, 1, 1);
    glm::vec3 through = glm::vec3(far) / far.w - view.position;
    glm::vec3 along = glm::vec3(toBox * glm::vec4(through, 0));
    if (std::fabs(along[face.axis]) < 1e-12f) return false;
    const float t = (face.side - eyeInBox[face.axis]) / along[face.axis];
    if (!(t > 0)) return false;
    const glm::vec3 at = eyeInBox + along * t;
    for (int k = 0; k < 3; ++k)
        if (k != face.axis && !(std::fabs(at[k]) < kInside)) return false;
    const float depth = glm::dot(through * t, view.forward);
    return depth > nearPlane * kClipMargin && depth < farPlane / kClipMargin;
}

}  // namespace

int RowsFilledByBox(const CameraView& view, float nearPlane, float farPlane, const glm::mat4& model,
                    int width, int height) {
    if (width <= 0 || height <= 0 || std::fabs(glm::determinant(model)) < 1e-12f) return 0;
    const glm::mat4 toWorld = glm::inverse(view.viewProjection);
    const glm::mat4 toBox = glm::inverse(model);
    const glm::vec3 eye = glm::vec3(toBox * glm::vec4(view.position, 1));
    int best = 0;
    for (int axis = 0; axis < 3; ++axis) {
        // Only a face the eye stands in front of is drawn (the back faces are culled).
        if (std::fabs(eye[axis]) <= 0.5f) continue;
        const Face face{axis, eye[axis] > 0 ? 0.5f : -0.5f};
        // A face is flat and convex: where the rays through a rectangle's four corners meet it
        // between the clip planes, every ray through the rectangle does (the depth along a ray to
        // a plane is one over a linear function of the picture's coordinates).
        auto fills = [&](int rows) {
            const float top = 2.0f * static_cast<float>(rows) / static_cast<float>(height) - 1;
            for (glm::vec2 corner :
                 {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(-1, top), glm::vec2(1, top)})
                if (!Meets(view, toWorld, toBox, eye, face, nearPlane, farPlane, corner)) return false;
            return true;
        };
        if (!fills(1)) continue;
        int lo = 1, hi = height;  // fills(lo), and hi is the most there is
        while (lo < hi) {
            const int mid = (lo + hi + 1) / 2;
            if (fills(mid))
                lo = mid;
            else
                hi = mid - 1;
        }
        best = std::max(best, lo);
    }
    return best;
}

}  // namespace engine::gl
