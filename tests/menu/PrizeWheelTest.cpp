/*
 * Tests the prize wheel without the menu, in a small scene that holds just the objects a spin
 * touches. ActivateWheel starts a spin; frames then slow the wheel until it rests, and one second
 * of game time later the prize is paid and its dialog opens. The tests work out the expected prize
 * from the resting angle with their own copy of the sector table, because the speed is drawn at
 * random. Other tests stop the clock, reset the wheel in mid-spin or leave its image out.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "PrizeWheel.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRunner.h"
#include "engine/physics/MakePhysicsWorld.h"
#include "engine/platform/headless/HeadlessServices.h"
#include "engine/storage/MemoryStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/UiObjects.h"

using namespace menutest;

namespace {

// The wheel dialog and the prize dialog, shown as the menu shows them before a spin.
struct WheelFixture {
    // The scene is built from the registry, store, log and services, so these must be declared
    // before it; they are then also destroyed after it.
    engine::ComponentRegistry registry;
    engine::MemoryStore store;
    engine::DebugLog log;
    engine::HeadlessServices services;
    engine::Scene scene{registry, services.MakePlatform(store, log, nullptr), engine::MakePhysicsWorld};
    PrizeWheel* wheel = nullptr;

    // The wheel is turned to `restDegrees` before the scene begins, so that this is the pose a
    // reset returns to. Without the image the wheel component still exists but has nothing to
    // turn.
    explicit WheelFixture(float restDegrees = 0, bool withWheelImage = true) {
        wheel = &AddUi(scene, "PrizeWheelFonasImage", kImage).AddComponent<PrizeWheel>();
        if (withWheelImage)
            AddUi(scene, "WheelImage", kImage)
                .transform()
                .SetRotation(engine::Quaternion::Euler(0, 0, restDegrees));
        for (int n = 1; n <= 8; ++n) AddUi(scene, "Prize" + std::to_string(n) + "Text", kText);
        AddUi(scene, {"WheelSpinButton", "PrizeCancelButton"}, kImage | kButton);
        AddUi(scene, {"WheelSpinText", "PrizeText", "OverallScore"}, kText);
        AddUi(scene, {"PrizeDialog", "PrizeImage"}, kImage);
        for (const char* name : {"WheelSpinButton"}) {
            scene.Find(name)->GetComponent<engine::Button>()->SetEnabled(true);
            scene.Find(name)->GetComponent<engine::Image>()->SetEnabled(true);
        }
        scene.Find("WheelSpinText")->GetComponent<engine::Text>()->SetEnabled(true);
        engine::SceneRunner(scene).Begin();
    }

    void Frames(int n, float seconds = 1.0f / 60) {
        for (int i = 0; i < n; ++i) engine::SceneRunner(scene).Frame(seconds);
    }
    // Runs frames until the prize dialog opens; the game time it opened at, or -1 after `limit`.
    float RunUntilPrize(float seconds, float limit = 60) {
        // The limit is game time, which stands still at time scale 0. Set the scale back before
        // calling this, or the loop does not end.
        while (scene.time().time() < limit) {
            engine::SceneRunner(scene).Frame(seconds);
            if (Shown<engine::Image>(scene, "PrizeDialog")) return scene.time().time();
        }
        return -1;
    }
    float WheelAngle() const { return scene.Find("WheelImage")->transform().eulerAngles().z; }
    std::string TextOf(const std::string& name) const {
        return scene.Find(name)->GetComponent<engine::Text>()->text;
    }
};

// The sector table as the wheel art shows it: sector n from 45(n-1) degrees.
int SectorPrize(float angle) {
    const int prizes[] = {400, 200, 800, 400, 2000, 200, 5000, 1000};
    // 44.9 degrees gives index 0 and 400, 45 gives index 1 and 200. At 360 the division gives 8,
    // and min brings it back to the last sector.
    return prizes[std::min(7, static_cast<int>(angle / 45))];
}

}  // namespace

TEST(PrizeWheel, StartWritesTheEightPrizeLabels) {
    WheelFixture f;
    const char* expected[] = {"400", "200", "800", "400", "2000", "200", "5000", "1000"};
    for (int n = 1; n <= 8; ++n)
        EXPECT_EQ(f.TextOf("Prize" + std::to_string(n) + "Text"), expected[n - 1]) << n;
}

// Each sector holds its lower edge but not its upper one: 44.99 pays 400 and 45 pays 200. Only the
// last also takes its upper edge, 360. Angles outside the circle and NaN, which fails every
// comparison, give 99.
TEST(PrizeWheel, SectorsStartAtTheirLowerEdgeAndTheLastClosesTheCircle) {
    WheelFixture f;
    const std::pair<float, int> cases[] = {
        {0, 400},       {44.99f, 400},  {45, 200},
        {90, 800},      {135, 400},     {180, 2000},
        {224.9f, 2000}, {225, 200},     {270, 5000},
        {315, 1000},    {359.9f, 1000}, {360, 1000},
        {-0.01f, 99},   {360.01f, 99},  {std::numeric_limits<float>::quiet_NaN(), 99},
    };
    for (auto [angle, prize] : cases) EXPECT_EQ(f.wheel->PrizeAt(angle), prize) << angle;
}

TEST(PrizeWheel, OneSpinPaysTheSectorWhereTheWheelRestsOnceAndOneSecondLater) {
    // Different seeds draw different speeds, so the wheel is checked at several resting places.
    for (std::uint64_t seed : {1u, 2u, 3u, 7u, 42u}) {
        WheelFixture f(30);
        f.scene.random().Seed(seed);
        f.store.SetInt("gwk_currentCoins", 150);
        f.wheel->ActivateWheel();
        auto& spin = *f.scene.Find("WheelSpinButton")->GetComponent<engine::Button>();
        EXPECT_FALSE(spin.interactable);
        EXPECT_FALSE(spin.enabled());
        EXPECT_FALSE(Shown<engine::Image>(f.scene, "WheelSpinButton"));
        EXPECT_FALSE(Shown<engine::Text>(f.scene, "WheelSpinText"));

        float before = f.WheelAngle();
        f.Frames(1);
        // Adding 360 before fmod keeps the step positive when the wheel passes zero: from 359 to 1
        // it is 1 - 359 + 360 = 2 degrees.
        float firstStep = std::fmod(f.WheelAngle() - before + 360.0f, 360.0f);
        EXPECT_GE(firstStep, 1.5f - 0.01f) << seed;
        EXPECT_LE(firstStep, 3.0f) << seed;

        float shownAt = f.RunUntilPrize(1.0f / 60);
        ASSERT_GT(shownAt, 0) << seed;
        // The spin takes 15 to 30 seconds and the delay one more; the extra 0.1 allows for ends
        // that fall on a frame.
        EXPECT_GT(shownAt, 15.0f + 1.0f) << seed;
        EXPECT_LT(shownAt, 30.0f + 1.1f) << seed;
        int prize = SectorPrize(f.WheelAngle());
        EXPECT_EQ(f.TextOf("PrizeText"), std::to_string(prize));
        EXPECT_EQ(f.store.GetInt("gwk_currentCoins"), 150 + prize);
        EXPECT_EQ(f.TextOf("OverallScore"), std::to_string(150 + prize));
        for (const char* name : {"PrizeCancelButton", "PrizeImage"})
            EXPECT_TRUE(Shown<engine::Image>(f.scene, name));
        EXPECT_TRUE(Shown<engine::Button>(f.scene, "PrizeCancelButton"));
        EXPECT_TRUE(Shown<engine::Text>(f.scene, "PrizeText"));

        // Ten more seconds, far beyond the delay, in which a second payment would show.
        f.Frames(600);
        EXPECT_EQ(f.store.GetInt("gwk_currentCoins"), 150 + prize) << "paid twice";
        EXPECT_FALSE(spin.enabled());
    }
}

TEST(PrizeWheel, SpinLastsTheSameGameTimeAtAnyFrameRate) {
    WheelFixture at60, at20;
    at60.wheel->ActivateWheel();
    at20.wheel->ActivateWheel();  // the same seed draws the same speed
    float t60 = at60.RunUntilPrize(1.0f / 60), t20 = at20.RunUntilPrize(1.0f / 20);
    // Three frames at the slower rate, 0.15 seconds, are allowed between the two times.
    EXPECT_NEAR(t60, t20, 3.0f / 20);  // the stop and the delay each end on a frame
}

TEST(PrizeWheel, AtTimeScaleZeroTheWheelTurnsOnButNeitherSlowsNorTimesTheDelay) {
    WheelFixture f;
    f.wheel->ActivateWheel();
    f.Frames(1);
    f.scene.time().SetTimeScale(0);
    float a0 = f.WheelAngle();
    f.Frames(1);
    // The wheel started at 0 and has turned only two steps, so it cannot have passed 360 and a
    // plain subtraction gives the step.
    float step = f.WheelAngle() - a0;
    f.Frames(100);
    // 101 steps are the measured one and the 100 after it. An equal step each time shows that the
    // speed did not drop; fmod folds full turns away, and 0.05 allows for summed rounding.
    EXPECT_NEAR(f.WheelAngle(), std::fmod(a0 + 101 * step, 360.0f), 0.05f);
    EXPECT_TRUE(f.wheel->spinning());

    f.scene.time().SetTimeScale(1);
    f.RunUntilPrize(1.0f / 60);
    int paid = f.store.GetInt("gwk_currentCoins");
    EXPECT_GT(paid, 0);
}

TEST(PrizeWheel, PrizeWaitsForGameTimeWhileTheClockStands) {
    WheelFixture f;
    f.wheel->ActivateWheel();
    while (f.wheel->spinning()) f.Frames(1);
    f.scene.time().SetTimeScale(0);
    // Ten seconds of frames at scale 0 must not use up the one-second delay.
    f.Frames(600);
    EXPECT_FALSE(Shown<engine::Image>(f.scene, "PrizeDialog"));
    EXPECT_EQ(f.store.GetInt("gwk_currentCoins"), 0);
    f.scene.time().SetTimeScale(1);
    // One frame more than the 60 that make a second, so rounding cannot leave the delay just
    // short.
    f.Frames(61);
    EXPECT_TRUE(Shown<engine::Image>(f.scene, "PrizeDialog"));
}

// A reset puts back the pose and the button's interactable state but does not cancel the spin: the
// wheel turns on from the rest pose and pays where it then stops.
TEST(PrizeWheel, ResetMidSpinRestoresTheRestPoseAndTheSpinStillPaysOnce) {
    WheelFixture f(10);
    f.wheel->ActivateWheel();
    // Two seconds, well inside even the shortest spin.
    f.Frames(120);
    f.wheel->ResetWheel();
    EXPECT_NEAR(f.WheelAngle(), 10, 0.01f);
    auto& spin = *f.scene.Find("WheelSpinButton")->GetComponent<engine::Button>();
    EXPECT_TRUE(spin.interactable);
    EXPECT_FALSE(spin.enabled()) << "the menu shows the button again with the next wheel dialog";
    EXPECT_TRUE(f.wheel->spinning());
    ASSERT_GT(f.RunUntilPrize(1.0f / 60), 0);
    int prize = SectorPrize(f.WheelAngle());
    f.Frames(300);
    EXPECT_EQ(f.store.GetInt("gwk_currentCoins"), prize);
}

TEST(PrizeWheel, BalanceAtTheTopOfTheRangeSaturates) {
    WheelFixture f;
    // Only 10 below the limit while the smallest prize is 200, so whichever sector comes up, the
    // sum would pass the largest int and must stop there.
    f.store.SetInt("gwk_currentCoins", std::numeric_limits<int>::max() - 10);
    f.wheel->ActivateWheel();
    ASSERT_GT(f.RunUntilPrize(1.0f / 60), 0);
    EXPECT_EQ(f.store.GetInt("gwk_currentCoins"), std::numeric_limits<int>::max());
}

TEST(PrizeWheel, MissingWheelImageIsNamedAndPaysNothing) {
    WheelFixture f(0, false);
    f.wheel->ActivateWheel();
    // The result is not used, since no prize is due. 40 seconds outlast the longest spin and its
    // delay.
    f.RunUntilPrize(1.0f / 60, 40);
    EXPECT_EQ(f.store.GetInt("gwk_currentCoins"), 0);
    bool named = false;
    for (const auto& line : f.log.lines())
        named |= line.level == engine::LogLevel::Error && line.text.find("WheelImage") != std::string::npos;
    EXPECT_TRUE(named);
}
