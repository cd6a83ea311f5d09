// Every result screen lets the player go on, whatever came before it, and what a result screen
// holds is kept however the game is left.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Application.h"
#include "sessions/Player.h"
#include "support/Program.h"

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
    const int stored = player.Play("tap SkipLvlVideoButton\nframes 2\ntap ButtonPause\ntap PauseYesButton")
                           .Pref("gwk_currentCoins");

    // The counters count a coin a frame: a few more seconds let the daily pay catch up.
    Screen daily = player.Play(string("tap ButtonTypeDaily\ntap ButtonPlay\n") + kWinningPull + "wait 5\n");
    ASSERT_TRUE(daily.CanvasOn("CanvasSuccess"));
    EXPECT_EQ(daily.Pref("gwk_gameType"), 4);
    EXPECT_TRUE(daily.Interactable("ButtonMenuSuccess"));
    EXPECT_FALSE(daily.HasButton("ButtonRestartSuccess")) << "the daily challenge is played once";

    Screen menu = player.Play("tap ButtonMenuSuccess");
    EXPECT_TRUE(menu.CanvasOn("Canvas"));
    EXPECT_EQ(menu.Pref("gwk_gameType"), 1) << "back to the standard mode";
    EXPECT_EQ(menu.Pref("gwk_lvlExtraUsedDate"), 20261223) << "the daily run is stored";
    EXPECT_GT(menu.Pref("gwk_currentCoins"), stored) << "the daily run's coins are paid";
}

TEST(ResultScreenExits, ClosingTheGameOnAResultScreenKeepsItsCoins) {
    struct Case {
        const char* way;
        std::function<void(Player&)> close;
    };
    const Case cases[] = {
        {"the quit question", [](Player& p) { p.Play("back\ntap ExitYesButton"); }},
        // What the window's close button asks of the game.
        {"the close button", [](Player& p) { p.game().scene().application().Quit(); }},
    };
    for (const Case& c : cases) {
        TempDir data;
        SessionOptions options = PlayerOptions();
        options.dataDir = data.path();
        int doubled = 0;
        {
            Player player(options);
            Screen result = player.Play(string("tap ButtonPlay\n") + kWinningPull);
            ASSERT_TRUE(result.CanvasOn("CanvasSuccess")) << c.way;
            // "7x120": the run's multiplier and its coins.
            const string offer = result.Text("TextClaimDouble");
            doubled = std::stoi(offer) * std::stoi(offer.substr(offer.find('x') + 1));
            result = player.Play("tap ButtonClaimDouble\nframes 2");
            ASSERT_TRUE(result.HasButton("ButtonMenuSuccess")) << c.way << ": the video was watched";
            ASSERT_EQ(result.Pref("gwk_currentCoins"), 0) << "nothing is stored before the screen is left";
            c.close(player);
            EXPECT_TRUE(player.game().scene().application().quitRequested()) << c.way;
        }
        Player next(options);
        Screen menu = next.Now();
        EXPECT_EQ(menu.Pref("gwk_currentCoins"), doubled) << c.way;
        EXPECT_EQ(menu.Text("OverallScore"), std::to_string(doubled)) << c.way;
        EXPECT_EQ(menu.Pref("gwk_coinsBest"), doubled) << c.way;
        EXPECT_EQ(menu.Pref("gwk_currentLvlStg1"), 2) << c.way << ": the won level moves the ladder on";
    }
}

}  // namespace
}  // namespace sessions
