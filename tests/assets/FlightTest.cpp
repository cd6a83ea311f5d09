#include <gtest/gtest.h>

#include <string>

#include "BrickManager.h"
#include "FinishZoneFit.h"
#include "PlayerManager.h"
#include "ShippedScene.h"
#include "app/Attempt.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace assets_test {
namespace {

// The catapult's height, the runway, the balls and the finish zone together decide where a launch
// ends: a weak pull lands short and rolls into the foot of the wall, a judged one crashes into it
// higher up, one too strong flies over it and off the track.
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

    // Game seconds from the launch to the finish camera, which the ball sets off just before the
    // wall; negative when the run failed first.
    float SecondsToTheWall(int stage, float dragDown) {
        AttemptSpec plan;
        plan.stage = stage;
        plan.dragDown = dragDown;
        scene.store().SetInt("gwk_restartCounter", 0);
        EXPECT_EQ(StartAttempt(shipped.session(), plan), "");
        float launch = -1;
        for (int frame = 0; frame < 60 * 15; ++frame) {
            shipped.session().RunFrames(1);
            if (launch < 0 && runs.ballDroped) launch = scene.time().time();
            if (runs.finishCameraActive) return scene.time().time() - launch;
            if (runs.failCanvas->enabled()) return -1;
        }
        return -1;
    }

    // How far the top of a level's wall stands above the track.
    float Top(int level) {
        const engine::GameObject* wall = scene.Find("lvl" + std::to_string(level));
        return wall ? Graniteworks::FinishZoneFit::TopAbove(*wall, kTrackSurface) : 0;
    }

    static constexpr float kTrackSurface = 0.6f;
    ShippedScene shipped;
    engine::Scene& scene = shipped.scene();
    Graniteworks::PlayerManager& runs =
        *scene.FindWithTag("Internal")->GetComponent<Graniteworks::PlayerManager>();
};

// A pull of exactly 5 degrees launches with the weakest force there is, 10; a 250-pixel pull with
// about 12; a tap with 20. The lightest and the heaviest ball bound the rest.
constexpr float kWeakestPull = 215, kWeakPull = 250;

TEST_F(FlightTest, TheWeakestPullsReachTheWallFromEveryStageWithEveryBall) {
    for (int stage = 1; stage <= 3; ++stage)
        for (int ball : {1, 9})
            for (float drag : {kWeakestPull, kWeakPull}) {
                AttemptResult r = Play(stage, ball, drag, 0, 16);
                ASSERT_TRUE(r.error.empty()) << r.error;
                EXPECT_FALSE(r.failed) << "stage " << stage << " ball " << ball << " drag " << drag;
                EXPECT_TRUE(runs.successDialogShowed)
                    << "stage " << stage << " ball " << ball << " drag " << drag;
            }
}

TEST_F(FlightTest, AFullStrokeThrowsTheBallOverTheLowestWallAndFailsAsTooStrong) {
    int lowest = 1;
    for (int level = 1; level <= 100; ++level)
        if (Top(level) < Top(lowest)) lowest = level;
    for (int stage = 1; stage <= 3; ++stage) {
        AttemptResult r = Play(stage, 1, 720, 0, lowest);
        EXPECT_TRUE(r.failed) << "stage " << stage;
        EXPECT_FALSE(runs.finishCameraActive) << "stage " << stage;
        EXPECT_EQ(scene.Find("FailText")->GetComponent<engine::Text>()->text, "TOO STRONG!");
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

// From the third spot, higher and further back, a tap meets the first tower too high.
TEST_F(FlightTest, TheFirstWallFallsToATapFromTheFirstTwoStages) {
    for (int stage = 1; stage <= 2; ++stage) {
        AttemptResult r = Play(stage, 1, 0, 0, 1);
        EXPECT_TRUE(r.won) << "stage " << stage << ": " << r.hits << " of " << r.target;
    }
}

// The hint's finger sweeps from its start down to where every sweep ends; a player who copies
// that stroke wins the first wall.
TEST_F(FlightTest, TheFingerHintSweepsAStrokeThatWinsTheFirstWall) {
    constexpr float kSweepEnd = -300;
    const float stroke = scene.Find("Finger")->transform().localPosition().y - kSweepEnd;
    EXPECT_GE(stroke, 214.0f) << "a stroke shorter than a tap's";
    AttemptResult r = Play(1, 1, stroke, 0, 1);
    EXPECT_TRUE(r.won) << stroke << " px: " << r.hits << " of " << r.target;
}

// No dead time: from the weakest pull that still lands short to one that meets the top of a tall
// wall, the ball is at the wall within two and a half seconds of the release.
TEST_F(FlightTest, EveryPullThatReachesTheWallGetsThereWithinTwoAndAHalfSeconds) {
    for (int stage = 1; stage <= 3; ++stage)
        for (float drag : {kWeakestPull, 315.0f, 0.0f, 450.0f}) {
            const float seconds = SecondsToTheWall(stage, drag);
            EXPECT_GT(seconds, 0.0f) << "stage " << stage << " drag " << drag;
            EXPECT_LE(seconds, 2.5f) << "stage " << stage << " drag " << drag;
        }
}

}  // namespace
}  // namespace assets_test
