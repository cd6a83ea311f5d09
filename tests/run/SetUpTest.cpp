/*
 * Drives a fresh game through its set-up steps and reads back what the player would meet: the
 * camera that is on, the canvases drawn, where ball and catapult stand, and which counters were
 * reset. A test builds a RunFixture, writes stored values or leaves traces of an earlier attempt,
 * and then calls SetUpOnStart, ActivateChooseCamera or SetBallProperties. Stored values have to be
 * written before the set-up call, because that is when they take effect. The helpers look objects
 * up by name, so renaming a scene object affects the checks here.
 */
#include <gtest/gtest.h>

#include "Finger.h"
#include "LvlUnlockedAnim.h"
#include "MenuTranslate.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/ParticleSystem.h"
#include "support/RunFixture.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

// Compares axis by axis within 0.001, which absorbs the rounding of positions worked out through
// parent transforms. A failure on one axis still lets the other two report.
void ExpectNear(Vector3 a, Vector3 b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-3f) << what;
}

// Collects names in the fixed order of the list, so comparing the result with a one-element vector
// proves two things at once: that camera is on and the other three are off.
std::vector<std::string> CamerasOn(RunFixture& f) {
    std::vector<std::string> on;
    for (const char* name : {"MainCamera", "InitCamera", "FinishCamera", "ChooseCamera"})
        if (f.On<engine::Camera>(name)) on.push_back(name);
    return on;
}

// The returned value follows the Canvas alone. The two checks inside run on each call, so a caller
// that only expects false still verifies the scaler and the raycaster.
bool CanvasShown(RunFixture& f, const std::string& name) {
    bool drawn = f.On<engine::Canvas>(name);
    // Drawing, scaling and hit-testing always switch together.
    EXPECT_EQ(f.On<engine::CanvasScaler>(name), drawn) << name;
    EXPECT_EQ(f.On<engine::GraphicRaycaster>(name), drawn) << name;
    return drawn;
}

TEST(SetUp, TheGameStartsOnTheChoiceCameraWithTheRunScreensHidden) {
    RunFixture f;
    EXPECT_EQ(CamerasOn(f), std::vector<std::string>{"ChooseCamera"});
    for (const char* canvas : {"CanvasGameplay", "CanvasSuccess", "CanvasFail"})
        EXPECT_FALSE(CanvasShown(f, canvas));
    EXPECT_FALSE(f.Get<engine::ParticleSystem>("BloodPart").isPlaying());
    // Compares addresses, so the player must be the scene's own ball1 object and not merely one
    // that looks like it.
    EXPECT_EQ(f.run->player, &f.Object("ball1"));
    EXPECT_EQ(f.ErrorCount(), 0);
}

TEST(SetUp, AnAttemptBeginsWithTheBallFrozenInTheBucketAndTheAimingCameraOn) {
    RunFixture f;
    // Slow motion, a coin count of 350, raised flags and a green slider are leftovers of an
    // earlier attempt. Without them the checks below could pass on default values even if
    // SetUpOnStart reset nothing.
    f.run->EnableSlowMotion();
    f.run->coinsLast = 350;
    f.run->unlockChecked = f.run->successDialogShowed = f.run->coinsTextAnimationEnded = true;
    f.bricks->soundPlayed = true;
    f.Get<engine::Image>("FillSliderActual").color = f.run->greenColor;
    f.run->SetUpOnStart();

    EXPECT_EQ(CamerasOn(f), std::vector<std::string>{"InitCamera"});
    EXPECT_TRUE(CanvasShown(f, "CanvasGameplay"));
    for (const char* canvas : {"CanvasChoose", "CanvasSuccess", "CanvasFail"})
        EXPECT_FALSE(CanvasShown(f, canvas));
    engine::GameObject& ball = f.Ball();
    ExpectNear(ball.transform().position(), f.Object("BallMet").transform().position(), "ball in the bucket");
    // As a child of Kaus the ball follows that transform, while its frozen body keeps physics from
    // moving it.
    EXPECT_EQ(ball.transform().parent(), &f.Object("Kaus").transform());
    EXPECT_EQ(ball.GetComponent<engine::Rigidbody>()->constraints(), engine::RigidbodyConstraints::FreezeAll);
    EXPECT_TRUE(ball.GetComponent<engine::MeshRenderer>()->enabled());
    EXPECT_TRUE(ball.GetComponent<engine::SphereCollider>()->enabled());
    for (int n = 1; n <= 9; ++n) {
        engine::GameObject& other = f.Object("ball" + std::to_string(n));
        // Comparing with the address test covers both directions: the ball in play must have its
        // body enabled and the other eight must have theirs disabled.
        EXPECT_EQ(other.GetComponent<engine::Rigidbody>()->enabled(), &other == &ball)
            << "only the ball in play has a body: " << other.name();
    }
    EXPECT_FLOAT_EQ(f.scene->time().timeScale(), 1);
    // The physics step goes with the time scale: 0.02 belongs to scale 1, and half speed uses
    // 0.01.
    EXPECT_FLOAT_EQ(f.scene->time().fixedDeltaTime(), 0.02f);

    EXPECT_EQ(f.run->coinsLast, 0);
    EXPECT_FALSE(f.run->unlockChecked || f.run->successDialogShowed || f.run->coinsTextAnimationEnded);
    EXPECT_FALSE(f.bricks->soundPlayed);
    EXPECT_EQ(f.Get<engine::Image>("FillSliderActual").color, f.run->redColor);
    for (const char* text : {"CoinsTextLastActual", "TextSliderTarget", "TextSliderActual"})
        EXPECT_EQ(f.Get<engine::Text>(text).text, "0") << text;
    EXPECT_EQ(f.Get<engine::Slider>("SliderActual").value, 0);
    // Expecting the "or" to be false requires both parts to be off, the button as well as its
    // image.
    EXPECT_FALSE(f.On<engine::Button>("ButtonNextLvlSuccess") || f.On<engine::Image>("ButtonNextLvlSuccess"));
    EXPECT_FALSE(f.On<engine::Button>("ButtonClaimDouble") || f.On<engine::Text>("TextClaimDefault"));
    EXPECT_EQ(f.ErrorCount(), 0);
}

TEST(SetUp, TheCatapultAndItsCamerasStandAtTheStagesMarker) {
    for (int stage = 1; stage <= 3; ++stage) {
        // A new fixture for each stage keeps the catapult and cameras placed for one stage from
        // passing as the result of the next.
        RunFixture f;
        f.SetStandardLevel(stage, 4);
        f.run->SetUpOnStart();
        Vector3 spot = f.Object("p" + std::to_string(stage)).transform().position();
        ExpectNear(f.Object("Catapult").transform().position(), spot, "catapult");
        engine::Transform& aim = f.run->initCamera->transform();
        ExpectNear(aim.position(), spot + Vector3{-20, 11, 0}, "aiming camera");
        EXPECT_LT(Quaternion::Angle(aim.rotation(), Quaternion::Euler(18.7f, 90, 0)), 0.01f);
        // The table is indexed from zero, so stage 1 reads entry 0. Its entries are used as Euler
        // angles for the ball, and the comparison takes the angle between rotations because
        // different Euler triples can describe the same one.
        EXPECT_LT(
            Quaternion::Angle(f.Ball().transform().rotation(),
                              Quaternion::Euler(f.run->dropPosStage[static_cast<std::size_t>(stage) - 1])),
            0.01f);
        // The finish camera is measured from the aiming camera, not from the marker. Seen from the
        // marker the offsets add up to (-20+9, 11+40, 0+25) = (-11, 51, 25), so moving the aiming
        // camera moves both.
        ExpectNear(f.run->finishCamera->transform().position(), aim.position() + Vector3{9, 40, 25},
                   "finish camera");
        EXPECT_EQ(f.run->currentStg, stage);
        EXPECT_EQ(f.run->currentLvl, 4);
        EXPECT_EQ(f.run->currentLvlUnlocked, 4);
        EXPECT_EQ(f.run->currentStgUnlocked, stage);
    }
}

TEST(SetUp, AnEndlessSeriesAnnouncesItsDifficultyStages) {
    struct Case {
        // Run 6 raises a stored stage 1 to 2 and run 11 raises 2 to 3, each with a banner. Run 1
        // announces STAGE 1 but keeps the stored 2, and run 7 with stage 3 stored changes nothing
        // and stays silent.
        int runs, storedBefore, storedAfter;
        const char* banner;  // nothing when no banner slides in
    };
    const Case cases[] = {
        {1, 2, 2, "STAGE 1"}, {6, 1, 2, "STAGE 2"}, {11, 2, 3, "STAGE 3"}, {7, 3, 3, nullptr}};
    for (const Case& c : cases) {
        RunFixture f;
        f.store.SetInt("gwk_gameType", 3);
        f.store.SetInt("gwk_endlessPlayClicks", c.runs);
        f.store.SetInt("gwk_currentStageEndless", c.storedBefore);
        f.run->SetUpOnStart();
        EXPECT_EQ(f.store.GetInt("gwk_currentStageEndless"), c.storedAfter) << c.runs;
        EXPECT_EQ(f.Get<LvlUnlockedAnim>("NewStageType3Image").animationLeftIsActive, c.banner != nullptr)
            << c.runs;
        if (c.banner) {
            EXPECT_EQ(f.Get<engine::Text>("NewStageType3Text").text, c.banner);
        }
        EXPECT_EQ(f.run->currentStg, c.storedAfter);
        // The catapult must stand at the marker of the stage just stored, which shows that a
        // raised stage already applies to the attempt being set up.
        ExpectNear(f.Object("Catapult").transform().position(),
                   f.Object("p" + std::to_string(c.storedAfter)).transform().position(), "catapult");
    }
}

TEST(SetUp, TheFingerHintIsShownWhileItIsDueAndOptional) {
    RunFixture f;
    f.run->SetUpOnStart();
    EXPECT_TRUE(f.Get<Finger>("Finger").showFinger);
    EXPECT_TRUE(f.On<engine::Image>("Finger"));

    RunFixture done;
    done.store.SetInt("gwk_showFinger", 0);
    done.run->SetUpOnStart();
    EXPECT_FALSE(done.Get<Finger>("Finger").showFinger);

    RunFixture without;
    // Renaming the object makes a lookup by name come back empty, as in a scene that has no hint.
    // Set-up must still reach the aiming camera and log no error.
    without.Object("Finger").SetName("SomeHint");
    without.run->SetUpOnStart();
    EXPECT_EQ(CamerasOn(without), std::vector<std::string>{"InitCamera"});
    EXPECT_EQ(without.ErrorCount(), 0);
}

TEST(SetUp, TheChoiceScreenParksEveryBallAndShowsOnlyTheChosenOne) {
    RunFixture f;
    f.scene->FindWithTag("Internal")->GetComponent<Graniteworks::ResourceManager>()->SetUpBall(3);
    f.store.SetInt("gwk_currentBall", 3);
    f.run->SetUpOnStart();
    EXPECT_EQ(f.run->player, &f.Object("ball3"));
    // Started by hand so that finding it stopped afterwards is the work of ActivateChooseCamera.
    f.Get<engine::ParticleSystem>("BloodPart").Play();
    f.run->ActivateChooseCamera();

    EXPECT_EQ(CamerasOn(f), std::vector<std::string>{"ChooseCamera"});
    EXPECT_TRUE(CanvasShown(f, "CanvasChoose"));
    EXPECT_FALSE(CanvasShown(f, "CanvasGameplay"));
    EXPECT_FALSE(f.Get<engine::ParticleSystem>("BloodPart").isPlaying());
    // The nine balls share one position and rotation, so the renderer alone decides which is seen.
    // Colliders and bodies are off for the chosen ball too.
    for (int n = 1; n <= 9; ++n) {
        engine::GameObject& ball = f.Object("ball" + std::to_string(n));
        ExpectNear(ball.transform().position(), f.run->choosePos, ball.name());
        EXPECT_LT(Quaternion::Angle(ball.transform().rotation(), Quaternion::Euler(f.run->chooseRotation)),
                  0.01f);
        EXPECT_EQ(ball.transform().parent(), nullptr) << ball.name();
        EXPECT_FALSE(ball.GetComponent<engine::SphereCollider>()->enabled()) << ball.name();
        EXPECT_EQ(ball.GetComponent<engine::Rigidbody>()->constraints(),
                  engine::RigidbodyConstraints::FreezeAll);
        EXPECT_FALSE(ball.GetComponent<engine::Rigidbody>()->enabled()) << ball.name();
        EXPECT_EQ(ball.GetComponent<engine::MeshRenderer>()->enabled(), n == 3) << ball.name();
    }
    // Ball 3 shows the fourth size step, which is index 3 when counting from zero.
    EXPECT_EQ(f.Get<engine::Image>("SizePropertyImage").sprite, &f.sizeSteps[3]);
}

TEST(SetUp, TheSizeImageShowsTheBallsSizeStep) {
    RunFixture f;
    // Pairs of ball number and size step, both counted from one: ball 9 shows step 10, held in
    // sizeSteps[9]. One fixture serves the four pairs, so each call must also replace the sprite
    // set before it.
    const std::pair<int, int> cases[] = {{1, 2}, {5, 6}, {8, 9}, {9, 10}};
    for (auto [ball, step] : cases) {
        f.run->SetBallProperties(ball);
        EXPECT_EQ(f.Get<engine::Image>("SizePropertyImage").sprite, &f.sizeSteps[step - 1]) << ball;
    }
}

}  // namespace
