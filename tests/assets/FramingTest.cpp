// Where the wall stands on the screen in each view of a run, as `show` reports it: the aiming
// view must show the whole wall, the follow view must come close, and the finish orbit must start
// with the wall large and whole.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "PlayerManager.h"
#include "ShippedScene.h"
#include "app/Attempt.h"
#include "app/ScreenReport.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/world/Camera.h"

namespace assets_test {
namespace {

constexpr int kWidth = 1280, kHeight = 720;

struct Box {
    int x, y, w, h;
    bool WhollyOnScreen() const { return x >= 0 && y >= 0 && x + w <= kWidth && y + h <= kHeight; }
};

std::ostream& operator<<(std::ostream& os, const Box& b) {
    return os << b.w << "x" << b.h << " at " << b.x << "," << b.y;
}

class FramingTest : public testing::Test {
protected:
    FramingTest() { shipped.session().Begin(); }

    // The `wall` of the screen report; nothing when it is null.
    std::optional<Box> WallBox() {
        nlohmann::json wall = nlohmann::json::parse(ScreenReport(scene))["wall"];
        if (wall.is_null()) return std::nullopt;
        return Box{wall["x"], wall["y"], wall["w"], wall["h"]};
    }
    std::string Camera() {
        engine::Camera* c = engine::DrawingCamera(scene);
        return c ? c->gameObject().name() : "";
    }

    ShippedScene shipped;
    engine::Scene& scene = shipped.scene();
    Graniteworks::PlayerManager& runs =
        *scene.FindWithTag("Internal")->GetComponent<Graniteworks::PlayerManager>();
};

TEST_F(FramingTest, TheMenuCameraLooksAwayFromTheWallAndTheAimingViewShowsItOnScreen) {
    ASSERT_EQ(scene.screen().width(), kWidth);
    ASSERT_EQ(scene.screen().height(), kHeight);
    EXPECT_EQ(Camera(), "ChooseCamera");
    EXPECT_FALSE(WallBox());

    AttemptSpec plan;
    ASSERT_EQ(StartAttempt(shipped.session(), plan), "");
    ASSERT_EQ(Camera(), "InitCamera");
    std::optional<Box> aiming = WallBox();
    ASSERT_TRUE(aiming);
    EXPECT_TRUE(aiming->WhollyOnScreen()) << *aiming;
    EXPECT_GT(aiming->h, 0);
}

// The three views of a run from each stage's catapult at walls of every shape and size: a single
// pillar, low towers, the largest wall, one far off the middle on either side, and a daily wall. The drag is
// a middling pull, aimed at the wall, that reaches it on every stage.
TEST_F(FramingTest, EveryStageShowsTheWallWholeWhileAimingLargeBeforeTheFinishAndWholeInTheOrbit) {
    struct Case {
        int mode, level;
        float side;
    };
    for (int stage = 1; stage <= 3; ++stage)
        for (const Case& w :
             {Case{1, 1, 0}, Case{1, 55, 0}, Case{1, 87, 0}, Case{1, 98, 0}, Case{1, 99, 0}, Case{4, 2, 0}}) {
            const std::string what = "stage " + std::to_string(stage) +
                                     (w.mode == 4 ? " daily " : " level ") + std::to_string(w.level);
            scene.store().SetInt("gwk_restartCounter", 0);
            AttemptSpec plan;
            plan.mode = w.mode;
            plan.stage = stage;
            plan.level = w.level;
            plan.dragDown = 315;
            plan.dragSide = w.side;
            ASSERT_EQ(StartAttempt(shipped.session(), plan), "") << what;
            ASSERT_EQ(Camera(), "InitCamera") << what;
            std::optional<Box> aiming = WallBox();
            ASSERT_TRUE(aiming) << what;
            EXPECT_TRUE(aiming->WhollyOnScreen()) << what << ": " << *aiming;
            EXPECT_GE(aiming->h, 30) << what << ": " << *aiming;

            std::optional<Box> follow, orbit;
            for (int frame = 0; frame < 60 * 12 && !orbit; ++frame) {
                shipped.session().RunFrames(1);
                if (Camera() == "MainCamera") follow = WallBox();
                if (Camera() == "FinishCamera") orbit = WallBox();
            }
            ASSERT_TRUE(follow) << what;
            ASSERT_TRUE(orbit) << what;
            EXPECT_GE(follow->h, kHeight / 8) << what << ": " << *follow;
            EXPECT_TRUE(orbit->WhollyOnScreen()) << what << ": " << *orbit;
            EXPECT_GE(orbit->h, kHeight * 6 / 100) << what << ": " << *orbit;
            // Leave the run as the result screen's restart button does, so the next one starts clean.
            runs.SetUpOnStart();
        }
}

}  // namespace
}  // namespace assets_test
