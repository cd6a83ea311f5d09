// The aim guide on the run fixture: while the finger is down it shows the path the release will
// give the ball, up to the wall's front, and how hard; the ball then takes that path, and the
// launch is what it would be without the guide.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "AimGuide.h"
#include "app/GuideReport.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/MeshRenderer.h"
#include "support/RunFixture.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using Graniteworks::AimGuide;

constexpr Vector2 kMiddle{640, 400};
constexpr int kMarks = 12;  // and the head
// The front of the fixture's level 1 wall: bricks half a unit deep resting at x = 40.
constexpr float kWallFront = 39.75f;

struct GuidedRun {
    RunFixture f{false};
    AimGuide* guide = nullptr;
    engine::Material weak, medium, strong;

    // `screen`: a solid block on the catapult in front of the bucket that hides the nearest
    // stretch of the path from the aiming camera.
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
            guide->weakMaterial = &weak;
            guide->mediumMaterial = &medium;
            guide->strongMaterial = &strong;
            engine::GameObject& bar = f.scene->CreateObject("AimPowerBar", &f.Object("CanvasGameplay"));
            bar.AddComponent<engine::RectTransform>().width = 400;
            bar.AddComponent<engine::Image>();
            for (const char* part : {"AimPowerFill", "AimPowerLimit"})
                f.scene->CreateObject(part, &bar).AddComponent<engine::Image>();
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
    const engine::Material* HeadMaterial() const {
        return Head().gameObject().GetComponent<engine::MeshRenderer>()->material;
    }
    engine::Image& Power(const char* part) const { return *f.Object(part).GetComponent<engine::Image>(); }
    // Down with the finger, then the pull and side angles set as a drag would leave them, held
    // until the guide has flown that aim (a few steps of its flight a frame).
    void Aim(float pull, float side) {
        f.input.Press(kMiddle);
        f.input.Move(0, 12, 2);
        f.PlayInput();
        f.controls->rotationX = pull;
        f.controls->rotationY = side;
        const Vector3 aim = AimGuide::ImpulseOf(pull, side);
        for (int i = 0; i < 60 && guide->flownFor() != aim; ++i) f.Frames(1);
        ASSERT_EQ(guide->flownFor(), aim);
    }
    // Frames of aiming until the search has found where "TOO STRONG!" begins, or given up.
    void Search() {
        for (int i = 0; i < 600 && !guide->tooStrongForce(); ++i) f.Frames(1);
    }
    // Lifts the finger and flies the attempt, watched as `run` watches it.
    GuideCheck Release() {
        GuideWatch watch(*f.scene);
        watch.AfterFrame();
        f.input.Lift();
        for (int i = 0; i < 60 * 8 && !f.run->finishCameraActive; ++i) {
            f.Frames(1);
            watch.AfterFrame();
        }
        // In slow motion: two seconds of game time, enough to reach the wall from the finish.
        for (int i = 0; i < 240; ++i) {
            f.Frames(1);
            watch.AfterFrame();
        }
        return watch.check();
    }
};

TEST(AimGuide, ShowsWhileTheFingerIsDownAndTheBallCrossesTheWallsFrontWhereItSaid) {
    struct Case {
        float pull, side;  // degrees, as the drag leaves them
    };
    for (const Case& c : {Case{0, 0}, Case{14, 0}, Case{14, 2.5f}, Case{18, -3}}) {
        GuidedRun run;
        run.f.Frames(2);
        EXPECT_FALSE(run.guide->shown()) << "no drag, no guide";
        EXPECT_EQ(run.MarksShown(), 0);
        run.Aim(c.pull, c.side);
        ASSERT_TRUE(run.guide->shown());
        ASSERT_TRUE(run.guide->predictedZ().has_value()) << c.pull << " " << c.side;
        EXPECT_NEAR(run.Head().position().x, kWallFront, 1e-3f)
            << "the head is where the ball meets the wall";
        // Bullet's rays meet a box within a few hundredths of its face.
        EXPECT_NEAR(run.Head().position().y, run.guide->lift, 0.03f) << "rolling on the ground";
        EXPECT_GE(run.MarksShown(), 3);
        // The side angle sends the ball towards -z, as the release's forces do.
        EXPECT_LE(*run.guide->predictedZ() * c.side, 0);
        const GuideCheck check = run.Release();
        EXPECT_FALSE(run.guide->shown()) << "hidden at the release";
        EXPECT_EQ(run.MarksShown(), 0);
        ASSERT_TRUE(check.predicted && check.actual);
        EXPECT_NEAR(*check.predicted, *check.actual, 1e-3f) << c.pull << " " << c.side;
    }
}

TEST(AimGuide, TheLaunchIsTheOneWithoutAGuide) {
    GuidedRun guided;
    GuidedRun plain(false);
    for (GuidedRun* run : {&guided, &plain}) {
        run->f.input.Press(kMiddle);
        run->f.input.Move(-200, 500, 12);
        run->f.PlayInput();
        run->f.input.Lift();
        for (int i = 0; i < 60 && !run->f.run->ballDroped; ++i) run->f.Frames(1);
        ASSERT_TRUE(run->f.run->ballDroped);
    }
    const Vector3 launched = guided.f.Ball().GetComponent<engine::Rigidbody>()->velocity();
    const Vector3 unguided = plain.f.Ball().GetComponent<engine::Rigidbody>()->velocity();
    EXPECT_EQ(launched.x, unguided.x) << "the guide changes no force";
    EXPECT_EQ(launched.z, unguided.z);
    guided.f.Frames(90);
    plain.f.Frames(90);
    EXPECT_EQ(guided.f.Ball().transform().position().x, plain.f.Ball().transform().position().x);
    EXPECT_EQ(guided.f.Ball().transform().position().z, plain.f.Ball().transform().position().z);
}

TEST(AimGuide, LaysNoMarkWhereTheCameraCannotSeeThePath) {
    GuidedRun run(true, true);
    run.Aim(14, 0);
    ASSERT_TRUE(run.guide->shown());
    // The aiming camera at (-50, 13) looks over the block's top front edge (-26, 6): below that
    // line of sight the block hides the path.
    int shown = 0;
    for (const engine::Transform* mark : run.guide->transform().children()) {
        if (!mark->gameObject().GetComponent<engine::MeshRenderer>()->enabled()) continue;
        ++shown;
        const Vector3 at = mark->position();
        EXPECT_GT(at.y, 13 - 7.0f / 24 * (at.x + 50) - 0.3f) << mark->gameObject().name();
    }
    EXPECT_GE(shown, 6) << "the marks that would hide go to the stretch the camera sees";
}

// The finish zone moved to just past the spot where the ball lands from the bucket: a soft shot
// lands short and rolls through it, a strong one flies over it.
TEST(AimGuide, MarksWhereTooStrongBeginsAndTheBallMissesTheFinishPastIt) {
    auto zoneNearTheCatapult = [](GuidedRun& run) {
        run.f.Object("FinishZone").transform().SetPosition({-18, 1, 0});
        run.f.Object("FinishZone").GetComponent<engine::BoxCollider>()->SetSize({1, 2, 16});
    };
    GuidedRun probe;
    zoneNearTheCatapult(probe);
    probe.Search();
    const std::optional<float> limit = probe.guide->tooStrongForce();
    ASSERT_TRUE(limit.has_value());
    EXPECT_GT(*limit, 12);
    EXPECT_LT(*limit, probe.guide->strongestForce);

    struct Case {
        float force;
        bool finishes;
    };
    for (const Case& c : {Case{*limit - 0.3f, true}, Case{*limit + 0.3f, false}}) {
        GuidedRun run;
        zoneNearTheCatapult(run);
        run.Search();
        run.Aim(c.force / 2, 0);
        EXPECT_EQ(run.guide->tooStrongNow(), !c.finishes) << c.force;
        EXPECT_EQ(run.HeadMaterial(), c.finishes ? &run.medium : &run.strong) << c.force;
        // The bar fills with the force, its notch where "TOO STRONG!" begins.
        EXPECT_TRUE(run.Power("AimPowerBar").enabled());
        EXPECT_NEAR(run.Power("AimPowerFill").fillAmount, c.force / run.guide->strongestForce, 1e-4f);
        ASSERT_TRUE(run.Power("AimPowerLimit").enabled());
        EXPECT_NEAR(run.f.Object("AimPowerLimit").transform().localPosition().x,
                    (*limit / run.guide->strongestForce - 0.5f) * 400, 1e-3f);
        run.Release();
        EXPECT_EQ(run.f.run->finishCameraActive, c.finishes) << c.force;
        EXPECT_FALSE(run.Power("AimPowerBar").enabled());
    }
}

}  // namespace
