// The aim guide on the run fixture's flat ground: it follows the pull and the side aim while the
// finger is down, hides at the release, and the launch is what it would be without it.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "AimGuide.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/world/MeshRenderer.h"
#include "support/RunFixture.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using Graniteworks::AimGuide;

constexpr Vector2 kMiddle{640, 400};
constexpr int kMarks = 12;  // and the head

struct GuidedRun {
    RunFixture f{false};
    AimGuide* guide = nullptr;

    // `screen`: a solid block on the catapult in front of the bucket that hides the nearest
    // stretch of the ground from the aiming camera.
    explicit GuidedRun(bool withGuide = true, bool screen = false) {
        if (screen) {
            engine::GameObject& block = f.scene->CreateObject("Screen", &f.Object("Catapult"));
            block.transform().SetLocalPosition({3, 1, 0});
            block.AddComponent<engine::BoxCollider>().SetSize({2, 6, 6});
        }
        if (withGuide) {
            engine::GameObject& o = f.scene->CreateObject("AimGuide");
            for (int i = 0; i <= kMarks; ++i)
                f.scene->CreateObject("Mark" + std::to_string(i), &o).AddComponent<engine::MeshRenderer>();
            guide = &o.AddComponent<AimGuide>();
        }
        f.Begin();
        f.StartAttempt();
    }
    const engine::Transform& Head() const { return *guide->transform().children().back(); }
    int MarksShown() const {
        int n = 0;
        for (const engine::Transform* mark : guide->transform().children())
            n += mark->gameObject().GetComponent<engine::MeshRenderer>()->enabled() ? 1 : 0;
        return n;
    }
    // The head's distance and heading from the catapult, on the ground.
    float Reach() const {
        Vector3 d = Head().position() - f.Object("Catapult").transform().position();
        return std::hypot(d.x, d.z);
    }
    float HeadingDegrees() const {
        Vector3 d = Head().position() - f.Object("Catapult").transform().position();
        return std::atan2(d.z, d.x) * 57.29578f;
    }
    Vector3 LaunchImpulse() {
        for (int i = 0; i < 60 && !f.run->ballDroped; ++i) f.Frames(1);
        EXPECT_TRUE(f.run->ballDroped);
        // The fixture's balls weigh 2.
        return f.Ball().GetComponent<engine::Rigidbody>()->velocity() * 2;
    }
};

TEST(AimGuide, FollowsThePullAndTurnsWithTheSideAimWhileTheFingerIsDown) {
    GuidedRun run;
    run.f.Frames(2);
    EXPECT_FALSE(run.guide->shown()) << "no drag, no guide";
    EXPECT_EQ(run.MarksShown(), 0);

    // Frames of 1/60 s: 12 px a frame pulls 0.28 degrees. A short pull launches like a tap.
    run.f.input.Press(kMiddle);
    run.f.input.Move(0, 120, 10);
    run.f.PlayInput();
    ASSERT_TRUE(run.guide->shown());
    const float tapReach = run.Reach();
    EXPECT_NEAR(tapReach, run.guide->startAhead + run.guide->LengthOf({20, 0, 0}), 1e-3f);
    EXPECT_NEAR(run.HeadingDegrees(), 0, 1e-3f);
    const int tapMarks = run.MarksShown();

    run.f.input.Move(0, 600, 10);  // 14 more degrees: a pull of 16.8, a forward force of 33.6
    run.f.PlayInput();
    EXPECT_NEAR(run.f.controls->rotationX, 16.8f, 1e-3f);
    EXPECT_NEAR(run.Reach(), run.guide->startAhead + run.guide->LengthOf({33.6f, 0, 0}), 1e-3f);
    EXPECT_GT(run.Reach(), tapReach) << "longer for a stronger pull";
    EXPECT_GT(run.MarksShown(), tapMarks);
    EXPECT_NEAR(run.Head().position().y, run.guide->lift, 1e-3f) << "it lies on the ground";

    // 300 px to the left is 5 degrees of side angle: the ball would go 5 units towards -z.
    run.f.input.Move(-300, 0, 10);
    run.f.PlayInput();
    EXPECT_NEAR(run.HeadingDegrees(), std::atan2(-5.0f, 33.6f) * 57.29578f, 0.05f);
    run.f.input.Move(600, 0, 10);  // and past the middle to the other side
    run.f.PlayInput();
    EXPECT_NEAR(run.HeadingDegrees(), std::atan2(5.0f, 33.6f) * 57.29578f, 0.05f);
}

TEST(AimGuide, HidesAtTheReleaseAndTheLaunchIsTheOneItShowed) {
    GuidedRun guided;
    GuidedRun plain(false);
    for (GuidedRun* run : {&guided, &plain}) {
        run->f.input.Press(kMiddle);
        run->f.input.Move(-200, 500, 12);
        run->f.PlayInput();
    }
    const Graniteworks::Controls& aim = *guided.f.controls;
    const Vector3 shown = AimGuide::ImpulseOf(aim.rotationX, aim.rotationY);
    for (GuidedRun* run : {&guided, &plain}) {
        run->f.input.Lift();
        run->f.Frames(1);
    }
    EXPECT_FALSE(guided.guide->shown());
    EXPECT_EQ(guided.MarksShown(), 0) << "hidden at the release, before the swing ends";

    const Vector3 launched = guided.LaunchImpulse();
    EXPECT_NEAR(launched.x, shown.x, 1e-3f);
    EXPECT_NEAR(launched.z, shown.z, 1e-3f);
    const Vector3 unguided = plain.LaunchImpulse();
    EXPECT_EQ(launched.x, unguided.x) << "the guide changes no force";
    EXPECT_EQ(launched.z, unguided.z);
    guided.f.Frames(30);
    plain.f.Frames(30);
    EXPECT_EQ(guided.f.Ball().transform().position().x, plain.f.Ball().transform().position().x);
    EXPECT_FALSE(guided.guide->shown()) << "nothing shows in flight";
}

TEST(AimGuide, BeginsWhereTheCameraSeesTheGroundPastTheCatapult) {
    GuidedRun run(true, true);
    run.f.input.Press(kMiddle);
    run.f.input.Move(0, 600, 10);
    run.f.PlayInput();
    ASSERT_TRUE(run.guide->shown());
    // The aiming camera at (-50, 13) looks over the block's top front edge (-26, 6) down to the
    // marks' height 0.3 at x = -6.46; nearer the catapult the block hides the ground.
    int shown = 0;
    for (const engine::Transform* mark : run.guide->transform().children()) {
        if (!mark->gameObject().GetComponent<engine::MeshRenderer>()->enabled()) continue;
        ++shown;
        EXPECT_GT(mark->position().x, -6.46f) << mark->gameObject().name();
        EXPECT_NEAR(mark->position().y, run.guide->lift, 1e-3f) << "on the ground, not on the block";
    }
    EXPECT_GE(shown, 3);
}

}  // namespace
