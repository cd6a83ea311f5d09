/*
 * Checks which part of the shadow map has to be drawn again from one frame to the next, and how
 * the light's view moves with its centre. ShadowPlan::Next compares the view and casters it is
 * given with those of the call before, so the steps of the first test build on each other and
 * their order matters. Touches then tells whether a caster falls inside the part that Next
 * returned. The second test needs no plan and looks at the matrices alone.
 */
#include <gtest/gtest.h>

#include "engine/platform/desktop/internal/ShadowPlan.h"
#include "engine/platform/desktop/internal/ViewMath.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <cstdint>

using engine::gl::ShadowPlan;

namespace {

constexpr int kMap = 1024;
const glm::vec3 kSun = glm::normalize(glm::vec3(0.45f, -1.0f, 0.35f));

// The number becomes the caster's identity: the same number in two calls is the same object, moved
// or not.
ShadowPlan::Caster At(int who, glm::vec3 where, float radius = 0.5f) {
    ShadowPlan::Caster c;
    c.who = reinterpret_cast<const void*>(static_cast<std::uintptr_t>(who));
    c.model = glm::translate(glm::mat4(1), where);
    c.center = where;
    c.radius = radius;
    return c;
}

// Two bricks far apart and the ground under them.
std::vector<ShadowPlan::Caster> Scene(glm::vec3 firstBrick = {0, 1, 0}) {
    return {At(1, firstBrick), At(2, {12, 1, 8}), At(3, {0, -1, 0}, 30)};
}

}  // namespace

TEST(ShadowPlan, DrawsOnlyAroundWhatMovedCameOrWentAndAllOfItWhenTheLightsViewChanged) {
    const glm::mat4 view = engine::gl::MakeLightViewProjection(kSun, {0, 0, 0}, 26, kMap);
    ShadowPlan plan(kMap);
    auto casters = Scene();
    EXPECT_TRUE(plan.Next(view, casters).whole) << "a new map is drawn whole";
    casters = Scene();
    EXPECT_FALSE(plan.Next(view, casters).any()) << "nothing moved";

    // Brick 1 moves by 0.2, so the part to redraw has to cover both its old place and its new one,
    // or its old shadow would stay in the map.
    casters = Scene({0.2f, 1, 0});
    ShadowPlan::Redraw moved = plan.Next(view, casters);
    ASSERT_TRUE(moved.any());
    EXPECT_FALSE(moved.whole);
    EXPECT_TRUE(plan.Touches(moved, At(1, {0, 1, 0}))) << "where the brick was";
    EXPECT_TRUE(plan.Touches(moved, At(1, {0.2f, 1, 0}))) << "where it is";
    EXPECT_FALSE(plan.Touches(moved, At(2, {12, 1, 8}))) << "the brick that stood still is left alone";
    EXPECT_TRUE(plan.Touches(moved, At(3, {0, -1, 0}, 30))) << "the ground under it is drawn again there";
    // The limit is 1024 * 1024 / 50 = 20971 texels, a square of about 144 on a side.
    EXPECT_LT((moved.x1 - moved.x0) * (moved.y1 - moved.y0), kMap * kMap / 50);

    // Brick 2 is missing from the list while nothing else has changed, so the redraw can only come
    // from its absence.
    casters = {At(1, {0.2f, 1, 0}), At(3, {0, -1, 0}, 30)};
    ShadowPlan::Redraw gone = plan.Next(view, casters);
    EXPECT_TRUE(gone.any() && !gone.whole);
    EXPECT_TRUE(plan.Touches(gone, At(2, {12, 1, 8}))) << "where the brick that left the view stood";

    casters = Scene({0.2f, 1, 0});
    EXPECT_TRUE(plan.Next(view, casters).any()) << "and when it comes back";

    // The casters are the same as in the last call; only the view's centre has moved, by 40.
    casters = Scene({0.2f, 1, 0});
    const glm::mat4 turned = engine::gl::MakeLightViewProjection(kSun, {40, 0, 0}, 26, kMap);
    EXPECT_TRUE(plan.Next(turned, casters).whole);

    // The view is the same as in the last call, so here it is the ground's move, with its radius
    // of 30, that makes the redraw whole.
    casters = {At(1, {0.2f, 1, 0}), At(2, {12, 1, 8}), At(3, {40, -1, 0}, 30)};
    EXPECT_TRUE(plan.Next(turned, casters).whole) << "a change over most of the map redraws all of it";
}

TEST(ShadowPlan, TheLightsViewStandsStillWhileTheCameraMovesALittleAndShiftsByWholeTexels) {
    const glm::mat4 a = engine::gl::MakeLightViewProjection(kSun, {0, 0, 0}, 26, kMap);
    // The comparison is exact: a small change of centre or radius must give the very same matrix,
    // since another view has the whole map drawn again.
    EXPECT_EQ(a, engine::gl::MakeLightViewProjection(kSun, {0.3f, 0, 0.2f}, 26.5f, kMap));
    const glm::mat4 b = engine::gl::MakeLightViewProjection(kSun, {9, 0, 0}, 26, kMap);
    ASSERT_NE(a, b);
    // What stands still lands on the same texel grid in both views.
    const glm::vec4 p = glm::vec4(3.1f, 0.7f, -2.3f, 1);
    // The view spans -1 to 1 across 1024 texels, so multiplying by 512 turns its coordinates into
    // texels.
    glm::vec2 inA = glm::vec2(a * p) * (kMap / 2.0f), inB = glm::vec2(b * p) * (kMap / 2.0f);
    glm::vec2 shift = inB - inA;
    EXPECT_NEAR(shift.x, std::round(shift.x), 1e-2);
    EXPECT_NEAR(shift.y, std::round(shift.y), 1e-2);
    // The sphere asked for stays inside the view wherever its centre falls in a step.
    for (float x = 0; x < 6; x += 0.37f) {
        glm::mat4 v = engine::gl::MakeLightViewProjection(kSun, {x, 0, 0}, 26, kMap);
        glm::vec4 c = v * glm::vec4(x, 0, 0, 1);
        // glm stores columns first, so these three are the matrix's x row, and their length is how
        // much of the view one world unit takes.
        float unitsToNdc = glm::length(glm::vec3(v[0][0], v[1][0], v[2][0]));
        // The centre's distance from the middle plus the radius of 26 must not pass the edge at 1;
        // the small excess allows for float rounding.
        EXPECT_LE(std::abs(c.x) + 26 * unitsToNdc, 1.0001f) << x;
        EXPECT_LE(std::abs(c.y) + 26 * unitsToNdc, 1.0001f) << x;
    }
}
