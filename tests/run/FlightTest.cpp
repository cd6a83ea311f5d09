/*
 * Follows a run from the launch to its end: the impulse on the ball, the handover between the
 * aiming, follow and finish cameras, the measured speed, failing by place or time, and pausing.
 * The tests launch through DropBall with explicit forces instead of a drag, then run frames of
 * chosen length, since the timed changes go by game time. The order of calls matters: before
 * DropBall the ball is frozen and cannot fail, and after ActivateFinishCamera game time runs at
 * half speed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Rigidbody.h"
#include "engine/ui/Canvas.h"
#include "engine/world/Camera.h"
#include "engine/world/ParticleSystem.h"
#include "support/RunFixture.h"

namespace {

using engine::AnalyticsEvent;
using engine::Vector3;

engine::Rigidbody& Body(RunFixture& f) {
    return *f.Ball().GetComponent<engine::Rigidbody>();
}

TEST(Flight, TheLaunchFreesTheBallWithTheImpulseOnce) {
    RunFixture f;
    f.StartAttempt();
    f.run->DropBall(80, -6);
    EXPECT_TRUE(f.run->ballDroped);
    EXPECT_EQ(Body(f).constraints(), engine::RigidbodyConstraints::None);
    Vector3 v = Body(f).velocity();  // impulse / mass 2
    EXPECT_NEAR(v.x, 40, 1e-3f);
    EXPECT_NEAR(v.y, 0, 1e-3f);
    EXPECT_NEAR(v.z, -3, 1e-3f);
    EXPECT_TRUE(f.Get<engine::ParticleSystem>("BloodPart").isPlaying());
    EXPECT_FALSE(f.Get<engine::ParticleSystem>("FireParticle").isPlaying());
    EXPECT_EQ(f.SoundsPlayed("catapultLaunch"), 1);
    EXPECT_EQ(f.services.analytics.events, (std::vector<AnalyticsEvent>{{"level_start", 1}}));

    // A launched ball ignores a second call: neither the opposite force nor another sound or event
    // gets through.
    f.run->DropBall(-80, 50);
    EXPECT_NEAR(Body(f).velocity().x, 40, 1e-3f);
    EXPECT_EQ(f.SoundsPlayed("catapultLaunch"), 1);
    EXPECT_EQ(f.services.analytics.events.size(), 1u);
}

TEST(Flight, OnlyStageOneOfTheStandardModeReportsTheLevelStart) {
    struct Case {
        int gameType, stage, funnel;
    };
    // Each case departs in one value from mode 1, stage 1 and funnel 1, so a single condition
    // stops the event. The values are stored before the attempt starts.
    for (Case c : {Case{1, 2, 1}, Case{1, 1, 0}, Case{2, 1, 1}, Case{4, 1, 1}}) {
        RunFixture f;
        f.store.SetInt("gwk_gameType", c.gameType);
        f.store.SetInt("gwk_currentStage", c.stage);
        f.store.SetInt("gwk_funnel_v1_43", c.funnel);
        f.StartAttempt();
        f.run->DropBall(20, 0);
        EXPECT_TRUE(f.services.analytics.events.empty()) << c.gameType << " " << c.stage << " " << c.funnel;
    }
}

TEST(Flight, TheEighthBallBurnsAtItsLaunch) {
    RunFixture f;
    f.store.SetInt("gwk_currentBall", 8);
    f.StartAttempt();
    f.run->DropBall(20, 0);
    EXPECT_TRUE(f.Get<engine::ParticleSystem>("FireParticle").isPlaying());
}

TEST(Flight, TheFollowCameraTakesOverAfterSixTenthsOfASecond) {
    RunFixture f;
    f.StartAttempt();
    f.Frames(1);
    f.run->DropBall(80, 0);
    // Four frames make 0.5 s, short of the 0.6; the fifth makes 0.625 and is past it.
    f.Frames(4, 0.125f);
    EXPECT_TRUE(f.run->initCamera->enabled());
    EXPECT_FALSE(f.run->mainCameraActive);
    f.Frames(1, 0.125f);
    EXPECT_TRUE(f.run->mainCameraActive);
    EXPECT_TRUE(f.run->mainCamera->enabled());
    EXPECT_FALSE(f.run->initCamera->enabled());
    EXPECT_FALSE(f.run->gameplayCanvas->enabled());

    f.Frames(1);
    Vector3 target = f.Ball().transform().position() + f.run->mainCameraOffset;
    float off = Vector3::Distance(f.run->mainCamera->transform().position(), target);
    EXPECT_GT(f.run->dispSpeed, 10);
    EXPECT_LE(off, f.run->shakeAmount * f.run->dispSpeed + 1e-4f) << "shaken by at most the speed's share";
}

TEST(Flight, TheFollowCameraShakesOnlyAboveASpeedOfTen) {
    RunFixture f;
    f.StartAttempt();
    // Turned on by hand without a launch, so the ball stays put and the distance from the target
    // is the shake alone.
    f.run->mainCameraActive = true;
    f.run->accelerationIsActive = false;  // the test sets the measured speed
    auto offTarget = [&](float speed) {
        f.run->dispSpeed = speed;
        f.Frames(1);
        Vector3 target = f.Ball().transform().position() + f.run->mainCameraOffset;
        return Vector3::Distance(f.run->mainCamera->transform().position(), target);
    };
    EXPECT_LT(offTarget(10), 1e-4f);
    float shaken = offTarget(500);
    EXPECT_GT(shaken, 0);
    EXPECT_LE(shaken, 0.5f + 1e-4f);
}

TEST(Flight, TheSpeedIsMeasuredOnEveryPhysicsStepUntilTheFinish) {
    RunFixture f;
    f.StartAttempt();
    f.Frames(3);
    EXPECT_NEAR(f.run->dispSpeed, 0, 1e-2f) << "the frozen ball";
    f.run->DropBall(80, 0);
    // The launch restarts the physics clock: its first step comes two frames later, and the step
    // after it measures that step's motion.
    f.Frames(3);
    EXPECT_NEAR(f.run->dispSpeed, 40, 1.0f);
    EXPECT_GE(f.run->dispSpeedLast, f.run->dispSpeed);
    f.run->ActivateFinishCamera();
    // The finish keeps the top speed as a whole number with its fraction cut off, not rounded.
    EXPECT_EQ(f.run->maxSpeed, static_cast<int>(f.run->dispSpeedLast));
    float measured = f.run->dispSpeed;
    f.Frames(3);
    EXPECT_EQ(f.run->dispSpeed, measured);
}

TEST(Flight, AFinishDuringTheFirstSixTenthsSkipsTheFollowCameraAndOpensTheResultTwoSecondsLater) {
    RunFixture f;
    f.StartAttempt();
    f.run->DropBall(20, 0);
    f.Frames(2);
    f.run->ActivateFinishCamera();
    // Two seconds of game time at half speed: 240 frames of 1/60 s.
    f.Frames(236);
    EXPECT_FALSE(f.run->successDialogShowed);
    f.Frames(8);
    EXPECT_TRUE(f.run->successDialogShowed);
    EXPECT_TRUE(f.run->sucessCanvas->enabled());
    EXPECT_FALSE(f.run->gameplayCanvas->enabled());
    // The follow camera's 0.6 s ran out long before this point, so the finish has to cancel its
    // takeover, not merely come ahead of it.
    EXPECT_FALSE(f.run->mainCamera->enabled());
    EXPECT_FALSE(f.run->mainCameraActive);
}

TEST(Flight, TheFinishCameraOrbitsTheWallAtTwentyDegreesPerSecond) {
    RunFixture f;
    f.StartAttempt();
    f.run->DropBall(20, 0);
    const Vector3 setUpOffset = f.run->relativeDistance;
    f.run->ActivateFinishCamera();
    f.Frames(1);
    Vector3 centre = f.Object("FinCamT").transform().position();
    // The angle about the vertical axis. With height and distance checked as unchanged below, the
    // camera is shown to move on a level circle.
    auto bearing = [](Vector3 v) { return std::atan2(v.x, v.z) * 180 / 3.14159265f; };
    Vector3 first = f.run->finishCamera->transform().position() - centre;
    EXPECT_NEAR(first.magnitude(), setUpOffset.magnitude(), 1e-2f)
        << "the first frame jumps to set-up's offset";
    f.Frames(60);  // half a second of game time
    Vector3 later = f.run->finishCamera->transform().position() - centre;
    EXPECT_NEAR(later.magnitude(), first.magnitude(), 1e-2f);
    EXPECT_NEAR(later.y, first.y, 1e-3f);
    // Half a second at 20 degrees per second is 10 degrees; fabs leaves the direction of the orbit
    // open.
    EXPECT_NEAR(std::fabs(bearing(later) - bearing(first)), 10, 0.1f);
}

TEST(Flight, ThePlayAreaIsABoxOpenUpwards) {
    RunFixture f;
    f.StartAttempt();
    // Out of the bucket, so that the positions below are exact.
    f.Ball().transform().SetParent(nullptr);
    // The limits themselves count as inside: x from -155 to 90, z from -80 to 80, and y from -100
    // with no upper end, as the height of 5000 shows. Half a unit beyond a limit is outside.
    const std::pair<Vector3, bool> cases[] = {
        {{90, 0, 0}, false},    {{-155, 0, 0}, false},   {{0, -100, 0}, false},   {{0, 5000, 80}, false},
        {{0, 0, -80}, false},   {{90.5f, 0, 0}, true},   {{-155.5f, 0, 0}, true}, {{0, 0, 80.5f}, true},
        {{0, 0, -80.5f}, true}, {{0, -100.5f, 0}, true},
    };
    for (auto [at, outside] : cases) {
        f.Ball().transform().SetPosition(at);
        EXPECT_EQ(f.run->CheckBallBoundaries(), outside) << at.x << ", " << at.y << ", " << at.z;
    }
}

TEST(Flight, ALaunchedBallOutsideThePlayAreaFailsTheRunUnlessItHasFinished) {
    RunFixture before;
    before.StartAttempt();
    // 95 is past the limit of 90 in x. All three runs use this same place, so only the state of
    // the run decides whether it fails.
    before.Ball().transform().SetPosition({95, 5, 0});
    before.Frames(2);
    EXPECT_FALSE(before.run->failCanvas->enabled()) << "a ball not yet launched cannot fail";

    RunFixture out;
    out.StartAttempt();
    out.run->DropBall(20, 0);
    out.Ball().transform().SetPosition({95, 5, 0});
    out.Frames(1);
    EXPECT_TRUE(out.run->failCanvas->enabled());
    EXPECT_FALSE(out.run->gameplayCanvas->enabled());

    RunFixture finished;
    finished.StartAttempt();
    finished.run->DropBall(20, 0);
    finished.run->ActivateFinishCamera();
    finished.Ball().transform().SetPosition({95, 5, 0});
    finished.Frames(2);
    EXPECT_FALSE(finished.run->failCanvas->enabled());
}

TEST(Flight, ARunThatTakesLongerThanTenSecondsFails) {
    RunFixture f;
    f.StartAttempt();
    f.run->DropBall(0, 0);  // drops beside the catapult and stays there
    // 0.25 has an exact float form, so forty frames add up to the limit without rounding error.
    // Failing takes more than 10 s, which the next frame brings.
    f.Frames(40, 0.25f);
    EXPECT_EQ(f.scene->time().time() - f.run->ballDropedInitTime, 10.0f);
    EXPECT_FALSE(f.run->failCanvas->enabled()) << "at exactly 10 s";
    f.Frames(1, 0.25f);
    EXPECT_TRUE(f.run->failCanvas->enabled());
}

TEST(Flight, PausingHoldsTheFlyingBallAndResumingLetsItFlyOn) {
    RunFixture f;
    f.StartAttempt();
    f.run->DropBall(80, 0);
    f.Frames(2);
    Vector3 flying = Body(f).velocity();
    f.run->Pause();
    EXPECT_FALSE(f.run->accelerationIsActive);
    Vector3 held = f.Ball().transform().position();
    f.Frames(10);
    EXPECT_EQ(f.Ball().transform().position(), held);
    f.run->Resume();
    EXPECT_TRUE(f.run->accelerationIsActive);
    EXPECT_EQ(Body(f).constraints(), engine::RigidbodyConstraints::None);
    // The pause stops the ball in the air, so the velocity it had must be kept aside and given
    // back on resuming.
    EXPECT_NEAR(Body(f).velocity().x, flying.x, 1e-3f);
    // Six frames at 40 units per second cover about 4 units; asking for 1 leaves room for physics
    // steps that lag behind the frames.
    f.Frames(6);
    EXPECT_GT(f.Ball().transform().position().x, held.x + 1);
}

TEST(Flight, PausingWhileAimingLeavesTheBallFrozenInTheBucket) {
    RunFixture f;
    f.StartAttempt();
    Vector3 rest = f.Ball().transform().position();
    f.run->Pause();
    f.run->Resume();
    f.Frames(10);
    // Resuming must not free a ball that was frozen before the pause, or it could move in the
    // bucket before its launch.
    EXPECT_EQ(Body(f).constraints(), engine::RigidbodyConstraints::FreezeAll);
    EXPECT_LT(Vector3::Distance(f.Ball().transform().position(), rest), 1e-4f);
}

}  // namespace
