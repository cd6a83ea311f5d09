/*
 * Tests the ways coins and levels are given out around a run: the claim offer on the result
 * screen, the wheel won by a video, and the skip offered for coins or a video. Coins earned in a
 * run stay with the run until the player leaves the screen, while the overall score already shows
 * the sum. A reward for a video needs two steps here: the click starts the video, and FinishVideo
 * ends it and lets the reward through. Until then the tests expect nothing to have changed.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/MenuFixture.h"

namespace {
const char* kClaimSet[] = {"ButtonClaimDefault", "ButtonClaimDouble", "ImageCoinsClaimDefault",
                           "ImageCoinsClaimDouble"};
const char* kLeaveSet[] = {"ButtonRestartSuccess", "ButtonMenuSuccess"};

// The two sets exclude each other: while the claim is offered the restart and menu buttons are
// hidden, and once it is settled they replace it.
void ExpectClaimOffer(const MenuFixture& f, bool offered) {
    for (const char* name : kClaimSet) EXPECT_EQ(f.Shown<engine::Image>(name), offered) << name;
    for (const char* name : {"TextClaimDefault", "TextClaimDouble", "TextClaimDoubleAd"})
        EXPECT_EQ(f.Shown<engine::Text>(name), offered) << name;
    for (const char* name : kLeaveSet) EXPECT_EQ(f.Shown<engine::Button>(name), !offered) << name;
}

// A won run of `coins` with `multiplier` on the result screen, its claim offer shown.
void OnResultScreen(MenuFixture& f, int storedCoins, int coins, int multiplier) {
    f.store.SetInt("gwk_currentCoins", storedCoins);
    f.StartAttempt();
    f.FinishRun(coins, multiplier);
}
}  // namespace

// The score shows 500 + 120 = 620 right after the claim, but the store keeps 500 until the menu
// button is clicked.
TEST(RewardDialogs, PlainClaimShowsTheCoinsAndTheyAreStoredOnlyWhenTheScreenIsLeft) {
    MenuFixture f;
    OnResultScreen(f, 500, 120, 7);
    ExpectClaimOffer(f, true);
    EXPECT_TRUE(f.Click("ButtonClaimDefault"));
    ExpectClaimOffer(f, false);
    EXPECT_EQ(f.TextOf("OverallScore"), "620");
    EXPECT_EQ(f.Coins(), 500);
    EXPECT_TRUE(f.Click("ButtonMenuSuccess"));
    EXPECT_EQ(f.Coins(), 620);
}

// The run's multiplier applies, not a factor of two: 120 * 7 = 840, and the score shows 500 + 840
// = 1340. Leaving by the restart button stores it just as the menu button does.
TEST(RewardDialogs, DoubleClaimMultipliesOnlyWhenTheVideoGrantsItsReward) {
    MenuFixture f;
    OnResultScreen(f, 500, 120, 7);
    EXPECT_TRUE(f.Click("ButtonClaimDouble"));
    ExpectClaimOffer(f, true);  // the video is playing
    f.FinishVideo();
    EXPECT_EQ(f.run->coinsLast, 840);
    EXPECT_EQ(f.TextOf("OverallScore"), "1340");
    ExpectClaimOffer(f, false);
    EXPECT_EQ(f.Coins(), 500);
    EXPECT_TRUE(f.Click("ButtonRestartSuccess"));
    EXPECT_EQ(f.Coins(), 1340);
}

TEST(RewardDialogs, DoubleClaimWithoutAGrantedVideoLeavesTheOfferAsItWas) {
    for (bool closedEarly : {false, true}) {
        MenuFixture f(false);
        // Two ways to get no reward: the service in mode None, or a video that ends without
        // earning one. Both are set before Begin, so they hold from the scene's first frame.
        if (!closedEarly) f.services.ads.mode = engine::FakeRewardedVideoService::Mode::None;
        f.services.ads.earnReward = false;
        f.Begin();
        OnResultScreen(f, 0, 120, 7);
        f.menu->OnClickClaimDouble();
        f.FinishVideo();
        // Unchanged at 120, so the plain claim that follows is still worth the full run.
        EXPECT_EQ(f.run->coinsLast, 120);
        ExpectClaimOffer(f, true);
        EXPECT_TRUE(f.Click("ButtonClaimDefault")) << "the plain claim is still there";
    }
}

TEST(RewardDialogs, WheelForAVideoPaysOneSpinAndClosingPaysNothing) {
    MenuFixture f;
    f.store.SetInt("gwk_currentCoins", 100);
    f.menu->OnWatchAdClick();
    EXPECT_TRUE(f.Shown<engine::Image>("WatchAdDialog"));
    EXPECT_EQ(f.TextOf("WatchAdText"), "Watch Ad to spin a prize wheel?");
    EXPECT_TRUE(f.Click("WatchAdYesButton"));
    // The click alone does not open the wheel; that happens when the video ends.
    EXPECT_FALSE(f.controls->prizeDialogActive);
    f.FinishVideo();
    EXPECT_FALSE(f.Shown<engine::Image>("WatchAdDialog"));
    EXPECT_FALSE(f.Shown<engine::Button>("WatchAdYesButton"));
    EXPECT_TRUE(f.controls->prizeDialogActive);
    for (const char* image : {"PrizeWheelFonasImage", "WheelImage", "Prize1Image", "Prize8Image",
                              "WheelArrowImage", "WheelSpinButton"})
        EXPECT_TRUE(f.Shown<engine::Image>(image)) << image;
    EXPECT_TRUE(f.Shown<engine::Text>("Prize5Text"));
    EXPECT_EQ(f.TextOf("Prize5Text"), "2000");
    EXPECT_EQ(f.TextOf("WheelSpinText"), "Spin!");

    EXPECT_TRUE(f.Click("WheelSpinButton"));
    // The first click switched the button off, so a second cannot start another spin or another
    // payment.
    EXPECT_FALSE(f.Click("WheelSpinButton")) << "one spin per video";
    // 2400 frames are 40 seconds, more than the longest spin and its delay, so a wheel that never
    // pays ends the loop instead of hanging it.
    for (int frame = 0; frame < 60 * 40 && !f.Shown<engine::Image>("PrizeDialog"); ++frame) f.Frames(1);
    ASSERT_TRUE(f.Shown<engine::Image>("PrizeDialog"));
    // The prize is random, so it is read from the balance and then compared with the dialog's
    // text.
    int paid = f.Coins() - 100;
    EXPECT_EQ(f.TextOf("PrizeText"), std::to_string(paid));
    EXPECT_TRUE(f.Click("PrizeCancelButton"));
    for (const char* image : {"PrizeDialog", "PrizeImage", "PrizeWheelFonasImage", "WheelImage",
                              "Prize3Image", "WheelArrowImage", "WheelSpinButton"})
        EXPECT_FALSE(f.Shown<engine::Image>(image)) << image;
    for (const char* text : {"PrizeText", "Prize3Text", "WheelSpinText", "WheelText"})
        EXPECT_FALSE(f.Shown<engine::Text>(text)) << text;
    EXPECT_FALSE(f.controls->prizeDialogActive);
    // Closing resets the wheel: the button is hidden but can be clicked again when the next wheel
    // dialog shows it.
    EXPECT_TRUE(f.Get<engine::Button>("WheelSpinButton").interactable);
    f.Frames(120);
    EXPECT_EQ(f.Coins(), 100 + paid);
    EXPECT_EQ(f.ErrorCount(), 0);
}

// The rotation must equal the one saved before the spin exactly, with no tolerance, so the close
// has to put the old value back.
TEST(RewardDialogs, ClosingTheWheelMidSpinPutsItBackAtRest) {
    MenuFixture f;
    engine::Quaternion rest = f.Object("WheelImage").transform().rotation();
    f.menu->ShowWheelDialog();
    f.menu->SpinWheel();
    f.Frames(30);
    EXPECT_NE(f.Object("WheelImage").transform().rotation(), rest);
    f.Back();  // the back key's first press on the main menu asks to leave; the wheel stays
    f.menu->HideWheelDialog();
    EXPECT_EQ(f.Object("WheelImage").transform().rotation(), rest);
    EXPECT_FALSE(f.controls->prizeDialogActive);
}

TEST(RewardDialogs, SkipOfferNeedsMoreCoinsThanThePriceForTheGoldButton) {
    // The skip costs 1000, and having exactly that is not enough: the gold button needs at least
    // 1001. The video button can be used at any of these balances.
    const std::pair<int, bool> cases[] = {{999, false}, {1000, false}, {1001, true}};
    for (auto [coins, gold] : cases) {
        MenuFixture f;
        f.store.SetInt("gwk_currentCoins", coins);
        f.menu->ShowSkipLvlDialog();
        EXPECT_EQ(f.Get<engine::Button>("SkipLvlGoldButton").interactable, gold) << coins;
        EXPECT_TRUE(f.Get<engine::Button>("SkipLvlVideoButton").interactable) << coins;
    }
}

// Saying no also counts as an answer: the restart counter goes from 3 to 0, so it has to build up
// again.
TEST(RewardDialogs, DecliningTheSkipStartsTheTriesAfresh) {
    MenuFixture f;
    f.store.SetInt("gwk_restartCounter", 3);
    f.menu->ShowSkipLvlDialog();
    EXPECT_TRUE(f.Click("SkipLvlNoButton"));
    EXPECT_EQ(f.store.GetInt("gwk_restartCounter"), 0);
    EXPECT_FALSE(f.controls->skipLvlDialog);
    for (const char* name : {"SkipLvlDialog", "SkipLvlGoldImage", "SkipLvlGoldButton", "SkipLvlVideoButton"})
        EXPECT_FALSE(f.Shown<engine::Image>(name)) << name;
}

TEST(RewardDialogs, SkippingForCoinsPaysAndStartsTheNextLevel) {
    MenuFixture f;
    f.SetStandardLevel(1, 1);
    f.store.SetInt("gwk_maxLvlStg1", 1);
    OnResultScreen(f, 1500, 30, 5);
    f.store.SetInt("gwk_restartCounter", 3);
    f.menu->ShowSkipLvlDialog();
    EXPECT_TRUE(f.Click("SkipLvlGoldButton"));
    // 1500 - 1000 + 30 = 530. Starting the next level also stores the 30 coins of the finished
    // run, so both changes show in one sum.
    EXPECT_EQ(f.Coins(), 1500 - 1000 + 30) << "the skip is paid and the finished run stored";
    EXPECT_EQ(f.TextOf("OverallScore"), std::to_string(f.Coins()));
    EXPECT_EQ(f.store.GetInt("gwk_currentLvlStg1"), 2);
    EXPECT_EQ(f.store.GetInt("gwk_maxLvlStg1"), 2);
    EXPECT_EQ(f.store.GetInt("gwk_restartCounter"), 0);
    EXPECT_FALSE(f.controls->skipLvlDialog);
    EXPECT_TRUE(f.controls->isPlaying);
    EXPECT_EQ(f.run->currentLvl, 2);
    // The level was passed over, not won, so no completion may be reported for it.
    for (const auto& event : f.services.analytics.events) EXPECT_NE(event.name, "level_complete");
}

TEST(RewardDialogs, SkippingForAVideoWaitsForTheReward) {
    MenuFixture f;
    f.SetStandardLevel(1, 4);
    f.store.SetInt("gwk_maxLvlStg1", 9);
    // Far below the price of 1000 and still 10 at the end, which shows that the video way costs no
    // coins.
    f.store.SetInt("gwk_currentCoins", 10);
    f.menu->ShowSkipLvlDialog();
    EXPECT_TRUE(f.Click("SkipLvlVideoButton"));
    EXPECT_EQ(f.store.GetInt("gwk_currentLvlStg1"), 4);
    EXPECT_TRUE(f.controls->skipLvlDialog);
    f.FinishVideo();
    EXPECT_EQ(f.store.GetInt("gwk_currentLvlStg1"), 5);
    // Level 5 was already open, so the highest level stays 9 and only the current one moves.
    EXPECT_EQ(f.store.GetInt("gwk_maxLvlStg1"), 9);
    EXPECT_EQ(f.Coins(), 10);
    EXPECT_FALSE(f.controls->skipLvlDialog);
}

TEST(RewardDialogs, SkipMovesOnOneLevelUnlockingAtMostOne) {
    // The first row is the progress before the skip, the second what must be stored after it.
    struct Case {
        int stage, level, maxLvl, maxStg;
        int nextStage, nextLevel, maxLvlAfter, maxStgAfter;
    };
    const Case cases[] = {
        {1, 100, 100, 1, 2, 1, 100, 2},  // the last level opens the next stage
        {1, 5, 5, 1, 1, 6, 6, 1},        // the highest level unlocks the next
        {1, 5, 9, 1, 1, 6, 9, 1},        // below the highest only the current moves
        {3, 100, 100, 3, 3, 1, 100, 3},  // the last of the last stage starts it again
        {2, 100, 100, 3, 3, 1, 100, 3},  // a stage already open is entered, nothing unlocked
    };
    for (const Case& c : cases) {
        MenuFixture f;
        f.SetStandardLevel(c.stage, c.level);
        f.store.SetInt("gwk_maxLvlStg" + std::to_string(c.stage), c.maxLvl);
        f.store.SetInt("gwk_maxStg", c.maxStg);
        // Set beforehand to show when a skip clears it: only when the stage's highest level rises,
        // as from 5 to 6 in the second case. Opening a new stage leaves it at 1.
        f.store.SetInt("gwk_showLevelDialog", 1);
        f.menu->SkipLvl();
        SCOPED_TRACE(std::to_string(c.stage) + "/" + std::to_string(c.level));
        EXPECT_EQ(f.store.GetInt("gwk_currentStage"), c.nextStage);
        // The current level is read for the stage entered, the highest level for the stage left.
        // In the first case that is level 1 of stage 2, while stage 1 keeps its 100.
        EXPECT_EQ(f.store.GetInt("gwk_currentLvlStg" + std::to_string(c.nextStage)), c.nextLevel);
        EXPECT_EQ(f.store.GetInt("gwk_maxLvlStg" + std::to_string(c.stage)), c.maxLvlAfter);
        EXPECT_EQ(f.store.GetInt("gwk_maxStg"), c.maxStgAfter);
        EXPECT_EQ(f.store.GetInt("gwk_showLevelDialog"), c.maxLvlAfter > c.maxLvl ? 0 : 1);
        EXPECT_FALSE(f.controls->levelsDialogActive);
        EXPECT_TRUE(f.controls->isPlaying);
    }
}

// The flag must follow the notice both ways, set when it opens and cleared by its back button
// together with the image and text.
TEST(RewardDialogs, ServiceNoticeKeepsItsFlag) {
    MenuFixture f;
    f.menu->OnAdWatchClick();
    EXPECT_TRUE(f.controls->serviceNotAvailableDialogActive);
    EXPECT_EQ(f.TextOf("AdWarningText"), "Service is currently not available.");
    EXPECT_TRUE(f.Shown<engine::Text>("BackAdWarningText"));
    EXPECT_TRUE(f.Click("BackAdWarningButton"));
    EXPECT_FALSE(f.controls->serviceNotAvailableDialogActive);
    EXPECT_FALSE(f.Shown<engine::Image>("AdWarningDialog"));
    EXPECT_FALSE(f.Shown<engine::Text>("AdWarningText"));
}
