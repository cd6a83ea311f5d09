// The rewards a player collects beyond a plain run: the skip offer, the prize wheel, and what
// happens when no video is ready.
#include <gtest/gtest.h>

#include "sessions/Player.h"

namespace sessions {
namespace {

using std::string;

// A player on level 2 of stage 1 who has just lost it for the fourth time in a row.
Screen LoseLevelTwoFourTimes(Player& player, int coins) {
    // The progress and the balance go straight into the store before the first script runs, so
    // level 2 is already open and current when ButtonPlay is tapped.
    player.store().SetInt("gwk_maxLvlStg1", 2);
    player.store().SetInt("gwk_currentLvlStg1", 2);
    player.store().SetInt("gwk_currentCoins", coins);
    // Each replay claims the plain offer first, because the restart button is shown only after a
    // claim. One miss and three replays make four losses with three restarts between them.
    const string replay = string("tap ButtonClaimDefault\ntap ButtonRestartSuccess\n") + kMissTheWall;
    return player.Play(string("tap ButtonPlay\n") + kMissTheWall + replay + replay + replay);
}

TEST(Rewards, AfterThreeReplaysTheSkipOfferIsPaidWithCoins) {
    Player player;
    Screen offer = LoseLevelTwoFourTimes(player, 5000);
    ASSERT_TRUE(offer.HasImage("SkipLvlDialog"));
    EXPECT_EQ(offer.Text("SkipLvlText"), "Skip level?");
    EXPECT_EQ(offer.Text("SkipLvlGoldText"), "1000");
    EXPECT_TRUE(offer.Interactable("SkipLvlGoldButton"));
    EXPECT_TRUE(offer.Interactable("SkipLvlVideoButton"));
    // The dialog lies over the result screen, so its claim button cannot be reached. The reason
    // goes on to name what covers it, hence the search for a part of the text.
    EXPECT_NE(player.WhyNotTappable("ButtonClaimDefault").find("is covered by"), string::npos);
    // Read before the skip is tapped, since that tap leaves the result screen and its label.
    const int runCoins = std::stoi(offer.Text("TextClaimDefault"));

    Screen skipped = player.Play("tap SkipLvlGoldButton");
    EXPECT_FALSE(skipped.HasImage("SkipLvlDialog"));
    EXPECT_TRUE(skipped.CanvasOn("CanvasGameplay"));
    EXPECT_EQ(skipped.camera(), "InitCamera");
    EXPECT_EQ(skipped.Pref("gwk_currentLvlStg1"), 3);
    EXPECT_EQ(skipped.Pref("gwk_maxLvlStg1"), 3);
    EXPECT_EQ(skipped.Pref("gwk_restartCounter"), 0);
    // The last run is paid although its claim was never tapped, and the price of 1000 comes off
    // the sum. With 20 coins on the offer the balance would be 5000 + 20 - 1000 = 4020.
    EXPECT_EQ(skipped.Pref("gwk_currentCoins"), 5000 + runCoins - 1000);
}

TEST(Rewards, TheSkipOfferIsPaidWithAVideoOrDeclined) {
    Player player;
    Screen offer = LoseLevelTwoFourTimes(player, 0);
    ASSERT_TRUE(offer.HasImage("SkipLvlDialog"));
    EXPECT_FALSE(offer.Interactable("SkipLvlGoldButton")) << "too few coins";
    // This reason names no other object, so the whole text can be compared.
    EXPECT_EQ(player.WhyNotTappable("SkipLvlGoldButton"), "is not interactable");
    const int runCoins = std::stoi(offer.Text("TextClaimDefault"));

    // The two frames give the video time to end and its reward time to arrive before the screen is
    // read.
    Screen skipped = player.Play("tap SkipLvlVideoButton\nframes 2");
    EXPECT_FALSE(skipped.HasImage("SkipLvlDialog"));
    EXPECT_TRUE(skipped.CanvasOn("CanvasGameplay"));
    EXPECT_EQ(skipped.Pref("gwk_currentLvlStg1"), 3);
    // The video replaces the price: from a balance of 0 only the run's own coins are added.
    EXPECT_EQ(skipped.Pref("gwk_currentCoins"), runCoins);

    // The skip has moved the first player on to level 3, so declining needs a second one with its
    // own in-memory store.
    Player decliner;
    LoseLevelTwoFourTimes(decliner, 0);
    Screen declined = decliner.Play("tap SkipLvlNoButton");
    EXPECT_FALSE(declined.HasImage("SkipLvlDialog"));
    EXPECT_TRUE(declined.CanvasOn("CanvasSuccess"));
    // Declining clears the counter just as skipping does, but the result screen stays and the
    // level does not move on.
    EXPECT_EQ(declined.Pref("gwk_restartCounter"), 0);
    EXPECT_EQ(declined.Pref("gwk_currentLvlStg1"), 2);
}

TEST(Rewards, AVideoOpensTheWheelWhoseOneSpinPaysTheSectorUnderThePointerOnce) {
    Player player;
    // The button only asks; the wheel itself appears after the video that the question offers.
    Screen question = player.Play("tap ButtonWheel");
    EXPECT_TRUE(question.HasImage("WatchAdDialog"));
    EXPECT_EQ(question.Text("WatchAdText"), "Watch Ad to spin a prize wheel?");

    Screen wheel = player.Play("tap WatchAdYesButton\nframes 2");
    EXPECT_FALSE(wheel.HasImage("WatchAdDialog"));
    EXPECT_TRUE(wheel.HasImage("PrizeWheelFonasImage"));
    EXPECT_TRUE(wheel.HasImage("WheelArrowImage"));
    for (int n = 1; n <= 8; ++n) EXPECT_TRUE(wheel.HasImage("Prize" + std::to_string(n) + "Image")) << n;
    EXPECT_EQ(wheel.Text("Prize7Text"), "5000");
    EXPECT_EQ(wheel.Text("WheelSpinText"), "Spin!");
    EXPECT_NE(player.WhyNotTappable("ButtonPlay").find("is covered by"), string::npos);

    // Five seconds in, the wheel is still turning: the spin button is gone, so no second spin can
    // start, and nothing has been paid.
    Screen spinning = player.Play("tap WheelSpinButton\nwait 5");
    EXPECT_FALSE(spinning.HasButton("WheelSpinButton"));
    EXPECT_FALSE(spinning.HasImage("PrizeDialog"));
    EXPECT_EQ(spinning.Pref("gwk_currentCoins"), 0);

    // Together with the first wait this makes 32 seconds, enough for the wheel to stop and the
    // prize to be shown.
    Screen prize = player.Play("wait 27");
    ASSERT_TRUE(prize.HasImage("PrizeDialog"));
    // The amount is read from the dialog, so the test does not depend on which sector the wheel
    // stops at.
    const int paid = std::stoi(prize.Text("PrizeText"));
    EXPECT_EQ(prize.Pref("gwk_currentCoins"), paid);
    EXPECT_EQ(prize.Text("OverallScore"), std::to_string(paid));
    EXPECT_NE(paid, 99) << "the wheel stopped inside a sector";

    // Closing the prize takes the wheel away too. The balance is compared again afterwards because
    // a second payment on closing would show only here.
    Screen closed = player.Play("tap PrizeCancelButton\nwait 2");
    EXPECT_FALSE(closed.HasImage("PrizeWheelFonasImage"));
    EXPECT_FALSE(closed.HasImage("PrizeDialog"));
    EXPECT_FALSE(closed.HasText("Prize1Text"));
    EXPECT_EQ(closed.Pref("gwk_currentCoins"), paid) << "paid once";
    EXPECT_TRUE(closed.Interactable("ButtonPlay"));
}

TEST(Rewards, WithoutAVideoReadyTheAskingDialogsStayAndNothingIsGranted) {
    for (const char* ads : {"none", "fail"}) {
        SessionOptions options = PlayerOptions();
        options.ads = ads;
        Player player(options);
        // Ten frames are well over the two that a granted video needs, so a reward that came by
        // mistake would be seen.
        Screen asked = player.Play("tap ButtonWheel\ntap WatchAdYesButton\nframes 10");
        EXPECT_TRUE(asked.HasImage("WatchAdDialog")) << ads;
        EXPECT_FALSE(asked.HasImage("PrizeWheelFonasImage")) << ads;
        EXPECT_FALSE(player.Play("tap WatchAdNoButton").HasImage("WatchAdDialog")) << ads;

        // The double claim follows the same rule: without a video the offer stays open and the way
        // to the menu stays hidden, so the player can still take the plain claim.
        Screen result =
            player.Play(string("tap ButtonPlay\n") + kWinningPull + "tap ButtonClaimDouble\nframes 10");
        EXPECT_TRUE(result.Interactable("ButtonClaimDouble")) << ads;
        EXPECT_FALSE(result.HasButton("ButtonMenuSuccess")) << ads;
        // Kept before claiming, because the offer goes away with the claim. The balance started at
        // 0, so after the return to the menu it must equal this text.
        const string coins = result.Text("TextClaimDefault");
        Screen menu = player.Play("tap ButtonClaimDefault\ntap ButtonMenuSuccess");
        EXPECT_EQ(std::to_string(menu.Pref("gwk_currentCoins")), coins) << ads;
    }
}

}  // namespace
}  // namespace sessions
