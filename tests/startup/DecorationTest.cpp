/*
 * Puts one animated component at a time on a bare object, steps the scene frame by frame and reads
 * the resulting transform or flags. Each test builds its own scene and store, so nothing carries
 * over between tests. The spin is held to stop when the time scale is zero while the drift is held
 * to go on, and the banner is followed through its phases of sliding in, holding and sliding out.
 */
#include <gtest/gtest.h>

#include "Dreifuoti.h"
#include "LvlUnlockedAnim.h"
#include "Rotate.h"
#include "Scale.h"
#include "engine/storage/KeyValueStore.h"
#include "support/StartupFixture.h"

namespace {
struct DecorationScene : StartupFixture {
    // The base fixture is constructed before this initializer runs, so the scene already exists
    // here.
    engine::GameObject& deco = scene->CreateObject("Decoration");
};
}  // namespace

TEST(Rotate, TurnsOnceAroundIn1point2SecondsAndOnlyForLowerCaseAxes) {
    DecorationScene f;
    auto& r = f.deco.AddComponent<Rotate>();
    f.Frames(36, 1.0f / 60);  // 0.6 s at 300 degrees per second: half a turn
    EXPECT_NEAR(
        engine::Quaternion::Angle(f.deco.transform().rotation(), engine::Quaternion::Euler(0, 0, 180)), 0,
        0.1f);
    // The second half turn completes 360 degrees, so the checks below start from the identity
    // rotation.
    f.Frames(36, 1.0f / 60);
    EXPECT_NEAR(engine::Quaternion::Angle(f.deco.transform().rotation(), engine::Quaternion::identity()), 0,
                0.1f);

    // An upper-case, an empty and an unknown axis. A turn by mistake would show clearly: 10 frames
    // of 1/60 s at 300 degrees per second make 50 degrees.
    for (const char* axis : {"Z", "", "w"}) {
        r.axis = axis;
        f.Frames(10);
        EXPECT_NEAR(engine::Quaternion::Angle(f.deco.transform().rotation(), engine::Quaternion::identity()),
                    0, 0.1f);
    }
    // The axis is valid again, so only the time scale can hold the object still.
    r.axis = "y";
    f.scene->time().SetTimeScale(0);
    f.Frames(10);
    EXPECT_NEAR(engine::Quaternion::Angle(f.deco.transform().rotation(), engine::Quaternion::identity()), 0,
                0.1f);
}

TEST(Scale, JumpsBelowZeroThenPulsesBetweenItsLimits) {
    DecorationScene f;
    f.deco.AddComponent<Scale>();
    f.Frames(1);
    engine::Vector3 s = f.deco.transform().localScale();
    EXPECT_LT(s.x, 0);
    EXPECT_EQ(s.x, s.y);
    EXPECT_EQ(s.z, 1);
    // Both start outside the range of the pulse, so the first sampled frame replaces them.
    float lo = 10, hi = -10;
    f.Frames(60);  // grows to 1 first
    for (int i = 0; i < 120; ++i) {
        f.Frames(1);
        lo = std::min(lo, f.deco.transform().localScale().x);
        hi = std::max(hi, f.deco.transform().localScale().x);
    }
    // At 5 per second a frame moves the scale by about 0.083, so the low may reach about 0.717 and
    // the high about 1.083. The other two bounds make sure that both limits are really reached.
    float step = 5.0f / 60;  // one frame may overshoot a limit
    EXPECT_GT(lo, 0.8f - step - 1e-4f);
    EXPECT_LT(lo, 0.8f + 1e-4f);
    EXPECT_LT(hi, 1.0f + step + 1e-4f);
    EXPECT_GT(hi, 1.0f - 1e-4f);
}

TEST(Dreifuoti, DriftsOnlyAlongItsOwnAxisAndKeepsSteppingAtTimeScaleZero) {
    DecorationScene f;
    f.deco.transform().SetRotation(engine::Quaternion::Euler(0, 90, 0));  // own x is world -z
    auto& d = f.deco.AddComponent<Dreifuoti>();
    d.dreifavimoKryptis = "x";
    f.Frames(5);
    engine::Vector3 p = f.deco.transform().position();
    EXPECT_NEAR(p.x, 0, 1e-6f);
    EXPECT_NEAR(p.y, 0, 1e-6f);
    EXPECT_NE(p.z, 0);
    f.scene->time().SetTimeScale(0);
    float z0 = f.deco.transform().position().z;
    f.Frames(3);
    float z1 = f.deco.transform().position().z;
    f.Frames(3);
    // Two spans of three frames cover the same distance; the next check rules out that both are
    // zero.
    EXPECT_NEAR(f.deco.transform().position().z - z1, z1 - z0, 1e-6f);
    EXPECT_NE(z1, z0);
}

TEST(LvlUnlockedAnim, SlidesInHoldsSlidesOutAndClearsTheUnlockNotice) {
    DecorationScene f;
    f.deco.transform().SetLocalPosition({1000, 0, 0});
    auto& banner = f.deco.AddComponent<LvlUnlockedAnim>();
    f.store.SetInt("gwk_showLevelDialog", 1);
    banner.StartAnimation();
    int framesIn = 0;
    // The cap ends the loop if the banner never arrives, and the checks below then fail instead of
    // the test hanging.
    while (banner.animationLeftIsActive && framesIn < 1000) {
        f.Frames(1);
        ++framesIn;
    }
    EXPECT_LE(f.deco.transform().localPosition().x, 100);
    EXPECT_TRUE(banner.animationStayIsActive);
    f.Frames(120);  // 2 s: still holding
    EXPECT_TRUE(banner.animationStayIsActive);
    f.Frames(200);
    EXPECT_FALSE(banner.animationLeftIsActive || banner.animationStayIsActive ||
                 banner.animationRightIsActive);
    EXPECT_GE(f.deco.transform().localPosition().x, 1000);
    EXPECT_EQ(f.store.GetInt("gwk_showLevelDialog"), 0);
}

TEST(LvlUnlockedAnim, ABannerAlreadyInPlaceHoldsAtOnceAndARestartDuringTheSlideOutComesBack) {
    DecorationScene f;
    // 50 is already within the 100 at which the slide in ends, so one frame is enough to begin the
    // hold.
    f.deco.transform().SetLocalPosition({50, 0, 0});
    auto& banner = f.deco.AddComponent<LvlUnlockedAnim>();
    banner.StartAnimation();
    f.Frames(1);
    EXPECT_TRUE(banner.animationStayIsActive);
    EXPECT_FLOAT_EQ(banner.initTimeStay, f.scene->time().time());

    // The hold outlasts 120 frames but is over by now, which catches the banner on its way out.
    // The restart below means nothing in any other phase, hence the assert.
    f.Frames(140);
    ASSERT_TRUE(banner.animationRightIsActive);
    banner.StartAnimation();
    f.Frames(60);
    EXPECT_FALSE(banner.animationRightIsActive);
    EXPECT_LE(f.deco.transform().localPosition().x, 100);
}
