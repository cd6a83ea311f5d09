/*
 * Drives the ball chooser through opening, browsing, buying and leaving, and checks the stored
 * coins and unlock marks along with what is on screen. The chosen ball lives in the store under
 * gwk_currentBall, and the browse, buy and leave handlers work on that value. A locked ball can be
 * looked at but not taken out of the chooser. Leaving on an unlocked ball makes it the object
 * tagged Player.
 */
#include <gtest/gtest.h>

#include "Dreifuoti.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "engine/world/MeshRenderer.h"
#include "menu/MenuFixture.h"

namespace {
// The chooser open on ball `ball` with `coins` in the purse.
void OpenChooserOn(MenuFixture& f, int ball, int coins) {
    // Expects a fresh fixture, where the chooser opens on ball 1, so ball - 1 right clicks reach
    // the wanted one: two clicks for ball 3, none for ball 1. Asking for a ball beyond the ninth
    // would stop at the ninth, as browsing does not wrap.
    f.store.SetInt("gwk_currentCoins", coins);
    f.menu->OnBallClick();
    for (int n = 1; n < ball; ++n) f.menu->OnBallRightClick();
}
}  // namespace

TEST(BallChooser, OpeningSwitchesToTheChooserAndShowsTheStoredBall) {
    MenuFixture f;
    f.menu->OnBallClick();
    EXPECT_FALSE(f.MenuCanvasOn());
    EXPECT_TRUE(f.controls->ballDialogActive);
    EXPECT_TRUE(f.run->chooseCamera->enabled());
    // This component is looked up on ball3 although ball 1 is on show. It is enabled while the
    // chooser is open and has to be disabled again on leaving, which the test on leaving checks.
    EXPECT_TRUE(f.Object("ball3").GetComponent<Dreifuoti>()->enabled());
    EXPECT_TRUE(f.On<engine::MeshRenderer>("ball1"));
    EXPECT_FALSE(f.On<engine::MeshRenderer>("ball2"));
    EXPECT_FALSE(f.Shown<engine::Button>("ButtonChooseUnlock"));
}

TEST(BallChooser, BuyingWithEnoughCoinsSpendsThemAndUnlocksTheBall) {
    MenuFixture f;
    // Exactly the price: 2000 coins against a cost of 2000 must be enough and leave 0. The next
    // test uses 1999 to fix the other side of the limit.
    OpenChooserOn(f, 2, 2000);
    EXPECT_EQ(f.TextOf("ChooseCostText"), "2000");
    EXPECT_TRUE(f.Click("ButtonChooseUnlock"));
    EXPECT_TRUE(f.controls->ballUnlockDialogActive);
    EXPECT_TRUE(f.Shown<engine::Image>("UnlockBallDialog"));
    EXPECT_EQ(f.TextOf("UnlockBallText"), "Unlock for 2000?");
    EXPECT_TRUE(f.Click("YesUnlockBallButton"));
    EXPECT_EQ(f.Coins(), 0);
    EXPECT_EQ(f.store.GetInt("gwk_ballUnlocked2"), 1);
    EXPECT_EQ(f.TextOf("OverallScore"), "0");
    // The purchase also moves the Player tag to the new ball at once, before the chooser is left.
    EXPECT_EQ(f.scene->FindWithTag("Player"), &f.Object("ball2"));
    EXPECT_FALSE(f.controls->ballUnlockDialogActive);
    EXPECT_FALSE(f.Shown<engine::Image>("UnlockBallDialog"));
    EXPECT_FALSE(f.Shown<engine::Text>("ChooseCostText"));
    EXPECT_FALSE(f.Shown<engine::Button>("ButtonChooseUnlock"));
    EXPECT_TRUE(f.On<engine::MeshRenderer>("ball2"));
    EXPECT_TRUE(f.controls->ballDialogActive) << "the chooser stays open";
    EXPECT_EQ(f.ErrorCount(), 0);
}

TEST(BallChooser, TooFewCoinsShowTheNoticeAndSpendNothing) {
    MenuFixture f;
    OpenChooserOn(f, 2, 1999);
    EXPECT_TRUE(f.Click("ButtonChooseUnlock"));
    EXPECT_FALSE(f.controls->ballUnlockDialogActive);
    EXPECT_TRUE(f.controls->notEnoughtGoldActive);
    EXPECT_TRUE(f.Shown<engine::Image>("NotEnoughtBallDialog"));
    EXPECT_EQ(f.TextOf("NotEnoughtBallText"), "Not enough gold coins.");
    EXPECT_TRUE(f.Click("NoNotEnoughtBallButton"));
    EXPECT_FALSE(f.controls->notEnoughtGoldActive);
    EXPECT_EQ(f.Coins(), 1999);
    // Anything but 1 counts as locked, so the check does not depend on whether the key exists.
    EXPECT_NE(f.store.GetInt("gwk_ballUnlocked2"), 1);
}

TEST(BallChooser, DecliningTheQuestionKeepsTheCoins) {
    MenuFixture f;
    OpenChooserOn(f, 3, 9000);
    EXPECT_TRUE(f.Click("ButtonChooseUnlock"));
    EXPECT_TRUE(f.Click("NoUnlockBallButton"));
    EXPECT_FALSE(f.controls->ballUnlockDialogActive);
    EXPECT_EQ(f.Coins(), 9000);
}

TEST(BallChooser, BrowsingStopsAtBothEndsWithoutWrapping) {
    MenuFixture f;
    f.menu->OnBallClick();
    // A marker text that no price could produce: if the left click on ball 1 refreshed the
    // display, the marker would be overwritten.
    f.Get<engine::Text>("ChooseCostText").text = "untouched";
    f.menu->OnBallLeftClick();
    EXPECT_EQ(f.store.GetInt("gwk_currentBall"), 1);
    EXPECT_EQ(f.TextOf("ChooseCostText"), "untouched") << "no refresh at the first ball";
    // Eight clicks lead from ball 1 to ball 9; the remaining four must change nothing. With
    // wrapping the twelve clicks would end on ball 4.
    for (int i = 0; i < 12; ++i) f.menu->OnBallRightClick();
    EXPECT_EQ(f.store.GetInt("gwk_currentBall"), 9);
    EXPECT_TRUE(f.On<engine::MeshRenderer>("ball9"));
    EXPECT_EQ(f.TextOf("ChooseCostText"), "50000");
}

TEST(BallChooser, LeavingIsRefusedOnALockedBallAndTakesAnUnlockedOneIntoTheNextRun) {
    MenuFixture f;
    // Ball 3 is marked as bought and ball 2 is not, so one right click separates a refused exit
    // from an accepted one. The purse is empty to show that leaving depends on the mark and not on
    // coins.
    f.store.SetInt("gwk_ballUnlocked3", 1);
    OpenChooserOn(f, 2, 0);
    f.menu->OnBallClickBack();
    EXPECT_TRUE(f.controls->ballLockedActive);
    EXPECT_TRUE(f.Shown<engine::Image>("LockedBallDialog"));
    EXPECT_TRUE(f.controls->ballDialogActive);
    EXPECT_FALSE(f.MenuCanvasOn());
    EXPECT_TRUE(f.Click("NoLockedBallButton"));
    EXPECT_FALSE(f.controls->ballLockedActive);
    f.menu->OnBallRightClick();
    f.menu->OnBallClickBack();
    EXPECT_FALSE(f.controls->ballDialogActive);
    EXPECT_TRUE(f.MenuCanvasOn());
    EXPECT_EQ(f.scene->FindWithTag("Player"), &f.Object("ball3"));
    EXPECT_FALSE(f.Object("ball3").GetComponent<Dreifuoti>()->enabled());
}

TEST(BallChooser, StoredBallOutsideThePriceTableIsNamedAndNothingIsSold) {
    // 0 and 10 lie directly outside the range 1 to 9, and -3 lies well below it.
    for (int ball : {0, 10, -3}) {
        MenuFixture f;
        // Twice the price of ball 9, so a refusal cannot come from a lack of coins.
        f.store.SetInt("gwk_currentCoins", 100000);
        f.store.SetInt("gwk_currentBall", ball);
        f.menu->OnUnlockClick();
        EXPECT_FALSE(f.controls->ballUnlockDialogActive) << ball;
        EXPECT_FALSE(f.controls->notEnoughtGoldActive) << ball;
        // The confirm handler is called although no question is open, so it has to check the ball
        // number itself and cannot rely on the unlock click having done so.
        f.menu->OnUnlockYesClick();
        EXPECT_EQ(f.Coins(), 100000) << ball;
        EXPECT_FALSE(f.store.HasKey("gwk_ballUnlocked" + std::to_string(ball))) << ball;
        EXPECT_TRUE(
            f.LoggedErrorContaining("ball " + std::to_string(ball) + " is out of range 1..9 of ballCost"))
            << ball;
    }
}
