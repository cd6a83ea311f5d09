#include <gtest/gtest.h>

#include <string>

#include "BrickManager.h"
#include "PlayerManager.h"
#include "ShippedScene.h"
#include "app/Attempt.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace assets_test {
namespace {

// The track, the balls and the finish zone together decide where a launch ends: on the wall for
// every stroke a player makes, off the track for one far stronger.
class FlightTest : public testing::Test {
protected:
    FlightTest() { shipped.session().Begin(); }

    AttemptResult Play(int stage, int ball, float dragDown, float dragSide, int level) {
        AttemptSpec plan;
        plan.stage = stage;
        plan.ball = ball;
        plan.level = level;
        plan.dragDown = dragDown;
        plan.dragSide = dragSide;
        // Replaying one level would soon bring up the offer to skip it, over the whole screen.
        scene.store().SetInt("gwk_restartCounter", 0);
        return PlayAttempt(shipped.session(), plan);
    }

    ShippedScene shipped;
    engine::Scene& scene = shipped.scene();
    Graniteworks::PlayerManager& runs =
        *scene.FindWithTag("Internal")->GetComponent<Graniteworks::PlayerManager>();
};

TEST_F(FlightTest, EveryStrokeFromTheWeakestPullToAFullScreenReachesTheWallWithEveryBall) {
    // A 250-pixel pull launches with the weakest force of all (about 12), a stroke over the whole
    // screen with about 33; the lightest and the heaviest ball bound the rest.
    for (int stage = 1; stage <= 3; ++stage)
        for (int ball : {1, 9})
            for (float drag : {250.0f, 710.0f}) {
                AttemptResult r = Play(stage, ball, drag, 0, 16);
                ASSERT_TRUE(r.error.empty()) << r.error;
                EXPECT_FALSE(r.failed) << "stage " << stage << " ball " << ball << " drag " << drag;
                EXPECT_TRUE(runs.successDialogShowed)
                    << "stage " << stage << " ball " << ball << " drag " << drag;
            }
}

TEST_F(FlightTest, ALaunchFarStrongerThanAFullStrokeFliesOverTheWallAndOutOfThePlayArea) {
    auto& levels = *scene.FindWithTag("Internal")->GetComponent<Graniteworks::BrickManager>();
    for (int stage = 1; stage <= 3; ++stage) {
        scene.store().SetInt("gwk_currentStage", stage);
        runs.SetUpOnStart();
        levels.PrepareCurrentLevel();
        levels.UnfreezeLvl();
        // A pull counted up to 60 degrees: the bucket stopped at 40, the force did not.
        runs.DropBall(120, 0);
        for (int frame = 0; frame < 60 * 12 && !runs.failCanvas->enabled(); ++frame)
            shipped.session().RunFrames(1);
        EXPECT_TRUE(runs.failCanvas->enabled()) << "stage " << stage;
        EXPECT_FALSE(runs.finishCameraActive) << "stage " << stage;
        EXPECT_TRUE(runs.CheckBallBoundaries()) << "stage " << stage;
    }
    EXPECT_EQ(scene.Find("FailText")->GetComponent<engine::Text>()->text, "TOO STRONG!");
}

TEST_F(FlightTest, TheFirstWallFallsToAStraightStrokeFromEveryStage) {
    for (int stage = 1; stage <= 3; ++stage)
        for (float drag : {0.0f, 250.0f}) {
            AttemptResult r = Play(stage, 1, drag, 0, 1);
            EXPECT_TRUE(r.won) << "stage " << stage << " drag " << drag << ": " << r.hits << " of "
                               << r.target;
        }
}

}  // namespace
}  // namespace assets_test
