/*
 * Drives the catapult controls with scripted touches and back key presses and checks the launch,
 * the bucket's turn and the menu calls that follow. Launch tests start an attempt, queue input or
 * set the angles directly, then run frames, since input takes effect only as frames pass. The back
 * key is tested in two halves: first the choice of handlers from the dialog flags alone, then the
 * calls by name on a scene object.
 */
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "support/RunFixture.h"

namespace {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using Graniteworks::Controls;

constexpr Vector2 kMiddle{640, 400};  // well above the banner strip at the bottom
constexpr float kBallMass = 2;

// The launch impulse, read from the ball's velocity right after the frame that launched it.
Vector3 LaunchImpulse(RunFixture& f) {
    // 60 frames is only a stop for a launch that fails to come; a swing takes far fewer. The loop
    // ends with the launching frame, because later physics steps could alter the velocity.
    for (int i = 0; i < 60 && f.controls->isPlaying; ++i) f.Frames(1);
    EXPECT_FALSE(f.controls->isPlaying) << "not launched";
    return f.Ball().GetComponent<engine::Rigidbody>()->velocity() * kBallMass;
}

float BucketTurn(RunFixture& f) {
    return Quaternion::Angle(f.Object("Kaus").transform().rotation(), f.controls->kausasRotationInit);
}

TEST(Controls, ThePullAndTheSideAngleMakeTheLaunchForce) {
    struct Case {
        float pull, side;
        Vector3 impulse;
    };
    // From 5 degrees up the forward force is twice the pull: 5 gives 10 and 20 gives 40. Below 5,
    // negative pulls included, it is a fixed 20, so 4.9 launches harder than 5. The side force is
    // the side angle with its sign turned: 5 gives -5.
    const Case cases[] = {
        {4.9f, 0, {20, 0, 0}}, {5, 0, {10, 0, 0}},  {10, 0, {20, 0, 0}},  {40, 0, {80, 0, 0}},
        {60, 0, {120, 0, 0}},  {-5, 0, {20, 0, 0}}, {20, 5, {40, 0, -5}}, {20, -12, {40, 0, 12}},
    };
    for (const Case& c : cases) {
        RunFixture f;
        f.StartAttempt();
        f.controls->mouseClicked = true;
        f.controls->rotationX = c.pull;
        f.controls->rotationY = c.side;
        f.input.Release(kMiddle);
        Vector3 impulse = LaunchImpulse(f);
        EXPECT_NEAR(impulse.x, c.impulse.x, 1e-3f) << c.pull << ", " << c.side;
        EXPECT_NEAR(impulse.y, c.impulse.y, 1e-3f) << c.pull << ", " << c.side;
        EXPECT_NEAR(impulse.z, c.impulse.z, 1e-3f) << c.pull << ", " << c.side;
        EXPECT_EQ(f.controls->rotationX, 0);
        EXPECT_EQ(f.controls->forceX, 0);
        EXPECT_FALSE(f.controls->resetKausas);
        EXPECT_LT(BucketTurn(f), 1e-3f) << "the bucket is back at rest";
    }
}

TEST(Controls, AStrongPullLaunchesAtOnceAndAMildOneSwingsFirst) {
    RunFixture strong;
    strong.StartAttempt();
    strong.controls->mouseClicked = true;
    strong.controls->rotationX = 60;
    strong.input.Release(kMiddle);
    strong.Frames(1);
    EXPECT_TRUE(strong.run->ballDroped);

    RunFixture mild;
    mild.StartAttempt();
    mild.controls->mouseClicked = true;
    mild.controls->rotationX = 30;
    mild.input.Release(kMiddle);
    mild.Frames(1);
    EXPECT_FALSE(mild.run->ballDroped);
    EXPECT_TRUE(mild.controls->resetKausas);
    // The bucket swings back at 500 degrees per second, 8.33 a frame, while the force stays at the
    // 60 fixed by the release. After four frames the 30 degrees have run down past 0 and the ball
    // is away.
    EXPECT_NEAR(mild.controls->rotationX, 30 - 500.0f / 60, 1e-3f);
    EXPECT_NEAR(mild.controls->forceX, 60, 1e-3f);
    mild.Frames(3);
    EXPECT_TRUE(mild.run->ballDroped);
}

TEST(Controls, ATapWithoutMovementLaunchesGentlyWhenItEnds) {
    RunFixture f;
    f.StartAttempt();
    // The tap takes two frames, press and lift. No pull builds up, so the fixed force of 20
    // applies.
    f.input.Tap(kMiddle);
    f.Frames(1);
    EXPECT_TRUE(f.controls->mouseClicked);
    EXPECT_FALSE(f.run->ballDroped);
    f.Frames(1);
    EXPECT_TRUE(f.run->ballDroped);
    Vector3 impulse = f.Ball().GetComponent<engine::Rigidbody>()->velocity() * kBallMass;
    EXPECT_NEAR(impulse.x, 20, 1e-3f);
    EXPECT_NEAR(impulse.z, 0, 1e-3f);
}

TEST(Controls, DraggingDownPullsAndSidewaysTurnsTheBucket) {
    RunFixture f;
    f.StartAttempt();
    // 12 px down and 12 px right a frame of 1/60 s: 0.28 degrees of pull and -0.2 of side each.
    f.input.Drag(kMiddle, 120, 120, 10);
    // Eleven frames play the press and the ten moves and leave the finger down; a twelfth would
    // lift it.
    f.Frames(11);
    EXPECT_NEAR(f.controls->rotationX, 2.8f, 1e-3f);
    EXPECT_NEAR(f.controls->rotationY, -2.0f, 1e-3f);
    // The order of the factors matters: the pull about y, then the side angle about the turned z.
    // Swapped, these angles would give a rotation about 0.1 degrees away, more than the tolerance
    // below allows.
    Quaternion expected = f.controls->kausasRotationInit * Quaternion::AngleAxis(2.8f, {0, 1, 0}) *
                          Quaternion::AngleAxis(-2.0f, {0, 0, 1});
    EXPECT_LT(Quaternion::Angle(f.Object("Kaus").transform().rotation(), expected), 0.05f);
}

TEST(Controls, PastTheWindowTheBucketStopsButThePullGoesOnCounting) {
    RunFixture f;
    f.StartAttempt();
    f.input.Drag({640, 600}, 0, 300, 10);  // frames of 0.1 s: 4.2 degrees a frame
    f.Frames(11, 0.1f);
    EXPECT_NEAR(f.controls->rotationX, 42, 1e-3f);
    // Nine steps of 4.2 make 37.8. The tenth, to 42, turns the bucket no further, but the pull
    // includes it and the launch force becomes 2 * 42 = 84.
    EXPECT_NEAR(BucketTurn(f), 37.8f, 0.05f);
    f.Frames(1, 0.1f);
    EXPECT_TRUE(f.run->ballDroped);
    EXPECT_NEAR(f.Ball().GetComponent<engine::Rigidbody>()->velocity().x * kBallMass, 84, 1e-2f);
}

TEST(Controls, TheBannerStripNeitherStartsNorEndsADrag) {
    RunFixture f;
    f.StartAttempt();
    f.input.Tap({640, 50});
    f.PlayInput();
    EXPECT_FALSE(f.controls->mouseClicked) << "a touch that begins on the banner starts nothing";

    f.input.Drag(kMiddle, 0, 350, 10);  // ends at y = 50, on the banner
    f.PlayInput();
    EXPECT_TRUE(f.controls->mouseClicked) << "lifting the finger on the banner releases nothing";
    EXPECT_FALSE(f.controls->resetKausas);
    float firstPull = f.controls->rotationX;
    EXPECT_GT(firstPull, 0);

    f.input.Drag(kMiddle, 0, 100, 10);  // the next touch goes on with the same drag
    Vector3 impulse = LaunchImpulse(f);
    // The second drag adds about 2.33 degrees to what the first one left. It ends at y = 300,
    // above the strip, so this time lifting the finger launches.
    float pull = firstPull + 100 * 1.4f / 60;
    EXPECT_NEAR(impulse.x, pull / 40 * 80, 1e-2f) << "the angles of both drags add up";
    EXPECT_FALSE(f.controls->mouseClicked);
}

TEST(Controls, NoTouchCountsOutsideAnAttempt) {
    RunFixture f;  // on the main menu
    f.input.Drag(kMiddle, 0, 200, 10);
    f.PlayInput();
    EXPECT_FALSE(f.controls->mouseClicked);
    EXPECT_EQ(f.controls->rotationX, 0);
    EXPECT_LT(BucketTurn(f), 1e-4f);
}

// The dialogs open, by flag, and what one press of the back key calls.
struct BackKeyCase {
    std::vector<bool Controls::*> open;
    std::vector<std::string> calls;
};

TEST(Controls, TheBackKeyClosesWhatTheOpenDialogsCallFor) {
    const std::vector<std::string> closeMainMenu = {
        "Menu.OnMoreBackClick", "Menu.OnAdWatchBackClick", "Menu.OnRateNoClick", "Menu.HideLevels",
        "Menu.HideDialogLogin", "Menu.HideNoInternet",     "Menu.OnExitNoClick"};
    const std::vector<std::string> closeBallQuestions = {
        "Menu.HideNotEnoughtBallUnlock", "Menu.HideLockedBallUnlock", "Menu.HideBallUnlockDialog"};
    // Some flags outrank others: pause goes before play, and the language or prize dialog before
    // settings. The prize flag alone changes nothing, and settings together with
    // notEnoughtGoldActive calls no handler at all.
    const BackKeyCase cases[] = {
        {{}, {"Menu.OnExitClick"}},
        {{&Controls::prizeDialogActive}, {"Menu.OnExitClick"}},
        {{&Controls::isPlaying}, {"Menu.PauseGame"}},
        {{&Controls::isPlaying, &Controls::pauseDialogActive}, {"Menu.ResumeGame"}},
        {{&Controls::isPlaying, &Controls::skipLvlDialog}, {"Menu.HideSkipLvlDialog"}},
        {{&Controls::settingsDialogActive}, closeMainMenu},
        {{&Controls::rateDialogActive}, closeMainMenu},
        {{&Controls::levelsDialogActive}, closeMainMenu},
        {{&Controls::exitDialogActive}, closeMainMenu},
        {{&Controls::settingsDialogActive, &Controls::languageDialogActive}, {"Menu.OnClickCancelLanguage"}},
        {{&Controls::settingsDialogActive, &Controls::prizeDialogActive}, {"Menu.HideWheelDialog"}},
        {{&Controls::ballDialogActive}, {"Menu.OnBallClickBack"}},
        {{&Controls::ballDialogActive, &Controls::ballUnlockDialogActive}, closeBallQuestions},
        {{&Controls::ballDialogActive, &Controls::ballLockedActive}, closeBallQuestions},
        {{&Controls::ballDialogActive, &Controls::notEnoughtGoldActive}, closeBallQuestions},
        {{&Controls::settingsDialogActive, &Controls::notEnoughtGoldActive}, {}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // BackKeyHandlers works from the flags alone, so a bare Controls without a scene will do,
        // and a new one per case starts with every flag down.
        Controls controls;
        for (bool Controls::*flag : cases[i].open) controls.*flag = true;
        EXPECT_EQ(controls.BackKeyHandlers(), cases[i].calls) << "case " << i;
    }
}

// Stands in for the menu's handlers, to see which the back key calls.
struct MenuStandIn : engine::Component {
    std::vector<std::string> calls;
    void PauseGame() { calls.push_back("PauseGame"); }
    void ResumeGame() { calls.push_back("ResumeGame"); }
};

TEST(Controls, TheBackKeyCallsTheMenuHandlersByNameOnInternal) {
    RunFixture f;
    f.registry.Handler("Menu", "PauseGame", &MenuStandIn::PauseGame);
    f.registry.Handler("Menu", "ResumeGame", &MenuStandIn::ResumeGame);
    auto& menu = f.Object("Internal").AddComponent<MenuStandIn>();
    f.StartAttempt();
    f.input.BackKey();
    // Two frames but one call: a press is not repeated in the frame after it.
    f.Frames(2);
    EXPECT_EQ(menu.calls, std::vector<std::string>{"PauseGame"});
    f.controls->pauseDialogActive = true;
    f.input.BackKey();
    f.Frames(1);
    EXPECT_EQ(menu.calls, (std::vector<std::string>{"PauseGame", "ResumeGame"}));
}

TEST(Controls, ABackKeyHandlerThatCannotBeCalledIsLogged) {
    RunFixture f;
    f.Object("Internal").RemoveComponent<Graniteworks::Menu>();
    f.input.BackKey();
    f.Frames(1);
    EXPECT_TRUE(f.LoggedErrorContaining("Controls: the back key cannot call Menu.OnExitClick on Internal"));
}

}  // namespace
