// Every result screen lets the player go on, whatever came before it, and what a result screen
// holds is kept however the game is left.
#include <gtest/gtest.h>

#include "sessions/Player.h"

namespace sessions {
namespace {

using std::string;

TEST(ResultScreenExits, ADailyChallengeAfterASkippedLevelStillLeadsBackToTheMenu) {
    Player player;
    player.store().SetInt("gwk_maxLvlStg1", 2);
    player.store().SetInt("gwk_currentLvlStg1", 2);
    const string replay = string("tap ButtonClaimDefault\ntap ButtonRestartSuccess\n") + kMissTheWall;
    Screen offer = player.Play(string("tap ButtonPlay\n") + kMissTheWall + replay + replay + replay);
    ASSERT_TRUE(offer.HasImage("SkipLvlDialog"));
    // The skip leaves the claim offer of that screen behind; the next attempt is quit from its pause.
    player.Play("tap SkipLvlVideoButton\nframes 2\ntap ButtonPause\ntap PauseYesButton");

    Screen daily = player.Play(string("tap ButtonTypeDaily\ntap ButtonPlay\n") + kFullPull);
    ASSERT_TRUE(daily.CanvasOn("CanvasSuccess"));
    EXPECT_EQ(daily.Pref("gwk_gameType"), 4);
    EXPECT_TRUE(daily.Interactable("ButtonMenuSuccess"));
    EXPECT_FALSE(daily.HasButton("ButtonRestartSuccess")) << "the daily challenge is played once";
    const int coins = std::stoi(daily.Text("CoinsTextLastActual"));

    Screen menu = player.Play("tap ButtonMenuSuccess");
    EXPECT_TRUE(menu.CanvasOn("Canvas"));
    EXPECT_EQ(menu.Pref("gwk_gameType"), 1) << "back to the standard mode";
    EXPECT_EQ(menu.Pref("gwk_lvlExtraUsedDate"), 20261223) << "the daily run is stored";
    EXPECT_EQ(menu.Pref("gwk_currentCoins"), std::stoi(offer.Text("TextClaimDefault")) + coins);
}

}  // namespace
}  // namespace sessions
