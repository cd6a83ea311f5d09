/*
 * Checks how many picture rows, counted from the bottom, RowsFilledByBox reports as wholly covered
 * by the ground. A separate ray test, SeesTheTop, judges the answer pixel by pixel. Each view also
 * has a least and a most, so an answer of zero cannot pass where the ground plainly fills rows.
 */
#include <gtest/gtest.h>

#include "engine/platform/desktop/internal/FilledRows.h"
#include "engine/platform/desktop/internal/ViewMath.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

using engine::Quaternion;
using engine::Vector3;
using engine::gl::CameraView;
using engine::gl::MakeCameraView;
using engine::gl::RowsFilledByBox;

namespace {

constexpr int kWidth = 320, kHeight = 180;
constexpr float kNear = 0.3f, kFar = 1000;

// The game's ground: a slab 240 by 156, its top at y = 0.
const glm::mat4 kGround = glm::scale(glm::translate(glm::mat4(1), {-32, -0.5f, 0}), {240, 1, 156});

CameraView Looking(Vector3 at, float pitchDegrees) {
    return MakeCameraView(at, Quaternion::Euler({pitchDegrees, 0, 0}), 60, float(kWidth) / kHeight, kNear,
                          kFar);
}

// Whether the ray through the pixel's centre meets the ground's top between the clip planes,
// worked out the plain way.
bool SeesTheTop(const CameraView& v, int x, int y) {
    // The pixel's centre on the far plane, taken back from clip space to the world; the division
    // by w below completes it.
    glm::vec4 far = glm::inverse(v.viewProjection) *
                    glm::vec4((x + 0.5f) / kWidth * 2 - 1, (y + 0.5f) / kHeight * 2 - 1, 1, 1);
    glm::vec3 ray = glm::vec3(far) / far.w - v.position;
    // A level or rising ray never comes down to the ground's top.
    if (ray.y >= 0) return false;
    // Scales the ray until its height is 0. For a camera under the ground the factor is negative,
    // the hit lies behind it, and the depth check turns it down.
    glm::vec3 hit = v.position + ray * (-v.position.y / ray.y);
    float depth = glm::dot(hit - v.position, v.forward);
    return std::fabs(hit.x + 32) < 120 && std::fabs(hit.z) < 78 && depth > kNear && depth < kFar;
}

}  // namespace

TEST(FilledRows, TheGroundFillsWhatItIsSureToAndNoRowItLeavesOpen) {
    struct Case {
        const char* view;
        Vector3 at;
        float pitch;  // degrees, down is positive
        int least, most;
    };
    // In the level view, rays from row 90 upwards rise, so at most the lower 90 of the 180 rows
    // can be filled.
    const Case cases[] = {
        {"level, above the middle", {0, 2, -20}, 0, 60, kHeight / 2},
        {"down a little, near the far edge", {0, 3, 60}, 10, 1, kHeight},
        {"straight down", {0, 20, 0}, 90, kHeight, kHeight},
        {"from below the ground", {0, -3, 0}, 0, 0, 0},
        {"inside it", {0, -0.5f, 0}, 30, 0, 0},
        {"looking up", {0, 2, 0}, -40, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        const CameraView v = Looking(c.at, c.pitch);
        const int rows = RowsFilledByBox(v, kNear, kFar, kGround, kWidth, kHeight);
        EXPECT_GE(rows, c.least);
        EXPECT_LE(rows, c.most);
        // Samples both edges and a point between them in each reported row, since a row counts
        // only if the ground spans its full width.
        for (int y = 0; y < rows; ++y)
            for (int x : {0, kWidth / 3, kWidth - 1}) ASSERT_TRUE(SeesTheTop(v, x, y)) << x << ", " << y;
    }
}
