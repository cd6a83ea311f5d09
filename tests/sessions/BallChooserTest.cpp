// Browsing and buying balls in the chooser, as a player does it.
#include <gtest/gtest.h>

#include "sessions/Player.h"

namespace sessions {
namespace {

// Successive Play calls continue one session, so every step starts on the screen where the
// previous one ended.
TEST(BallChooser, TheChooserShowsTheBallsWithTheirPricesAndIsLeftOnAnUnlockedBall) {
    Player player;
    Screen chooser = player.Play("tap ButtonBall");
    EXPECT_FALSE(chooser.CanvasOn("Canvas"));
    EXPECT_TRUE(chooser.CanvasOn("CanvasChoose"));
    EXPECT_EQ(chooser.camera(), "ChooseCamera");
    EXPECT_FALSE(chooser.HasButton("ButtonChooseUnlock")) << "ball 1 is unlocked";
    EXPECT_EQ(chooser.Text("SizeText"), "Size");

    Screen ball2 = player.Play("tap ButtonBallRight");
    // Browsing alone already stores the ball shown, even a locked one. That is why leaving the
    // chooser has to be refused while such a ball is current.
    EXPECT_EQ(ball2.Pref("gwk_currentBall"), 2);
    EXPECT_TRUE(ball2.Interactable("ButtonChooseUnlock"));
    EXPECT_EQ(ball2.Text("ChooseCostText"), "2000");
    EXPECT_TRUE(ball2.HasImage("ChooseCostImage"));

    // Back on a locked ball: the notice, and the chooser stays.
    Screen refused = player.Play("tap ButtonBallBack");
    EXPECT_TRUE(refused.HasImage("LockedBallDialog"));
    EXPECT_EQ(refused.Text("LockedBallText"), "Current ball is locked, please choose unlocked to continue.");
    // With the notice open, the arrows beneath it must be out of reach, and the reason returned
    // has to say that they are covered. Comparing with npos checks that this phrase was found.
    EXPECT_NE(player.WhyNotTappable("ButtonBallLeft").find("is covered by"), std::string::npos);
    Screen still = player.Play("tap NoLockedBallButton");
    EXPECT_FALSE(still.HasImage("LockedBallDialog"));
    EXPECT_TRUE(still.CanvasOn("CanvasChoose"));
    EXPECT_FALSE(still.CanvasOn("Canvas"));

    // One step left returns from ball 2 to the unlocked ball 1, after which the same back button
    // is accepted.
    Screen menu = player.Play("tap ButtonBallLeft\ntap ButtonBallBack");
    EXPECT_TRUE(menu.CanvasOn("Canvas"));
    EXPECT_EQ(menu.Pref("gwk_currentBall"), 1);
    // The chooser's controls stay under the menu's own buttons and cannot be reached.
    for (const char* control : {"ButtonBallLeft", "ButtonBallRight", "ButtonBallBack"})
        EXPECT_NE(player.WhyNotTappable(control).find("is covered by"), std::string::npos) << control;
}

TEST(BallChooser, TooFewCoinsBuyNothingAndEnoughCoinsBuyTheBallShown) {
    Player player;
    // One coin short of the price of 2000, to test the boundary.
    player.store().SetInt("gwk_currentCoins", 1999);
    Screen short_ = player.Play("tap ButtonBall\ntap ButtonBallRight\ntap ButtonChooseUnlock");
    EXPECT_TRUE(short_.HasImage("NotEnoughtBallDialog"));
    EXPECT_EQ(short_.Text("NotEnoughtBallText"), "Not enough gold coins.");
    EXPECT_FALSE(short_.HasImage("UnlockBallDialog"));
    Screen closed = player.Play("tap NoNotEnoughtBallButton");
    EXPECT_FALSE(closed.HasImage("NotEnoughtBallDialog"));
    EXPECT_EQ(closed.Pref("gwk_currentCoins"), 1999);
    EXPECT_EQ(closed.Pref("gwk_ballUnlocked2"), 0);

    player.store().SetInt("gwk_currentCoins", 2500);
    // The coins were changed with the chooser still open on ball 2, so the purchase has to go by
    // the current balance, not one remembered from opening the chooser.
    Screen question = player.Play("tap ButtonChooseUnlock");
    EXPECT_TRUE(question.HasImage("UnlockBallDialog"));
    EXPECT_EQ(question.Text("UnlockBallText"), "Unlock for 2000?");
    // Declining the question costs nothing and leaves the ball for sale, so the next step can ask
    // again.
    EXPECT_EQ(player.Play("tap NoUnlockBallButton").Pref("gwk_currentCoins"), 2500);

    Screen bought = player.Play("tap ButtonChooseUnlock\ntap YesUnlockBallButton");
    EXPECT_FALSE(bought.HasImage("UnlockBallDialog"));
    // 2500 less the price of 2000. The charge and the unlock flag have to change together.
    EXPECT_EQ(bought.Pref("gwk_currentCoins"), 500);
    EXPECT_EQ(bought.Pref("gwk_ballUnlocked2"), 1);
    EXPECT_FALSE(bought.HasButton("ButtonChooseUnlock"));
    EXPECT_FALSE(bought.HasText("ChooseCostText"));

    Screen menu = player.Play("tap ButtonBallBack");
    EXPECT_TRUE(menu.CanvasOn("Canvas"));
    EXPECT_EQ(menu.Text("OverallScore"), "500");
    // The bought ball carries the "Player" tag as soon as the menu is back, before any run is
    // started.
    EXPECT_EQ(player.game().scene().FindWithTag("Player")->name(), "ball2");
}

}  // namespace
}  // namespace sessions
