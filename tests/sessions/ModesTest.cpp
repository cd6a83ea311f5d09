// The four modes as a player picks them on the main menu, and the daily challenge's calendar.
#include <gtest/gtest.h>

#include "sessions/Player.h"
#include "support/Program.h"

namespace sessions {
namespace {

using std::string;

TEST(Modes, EachModeButtonPicksItsModeAndPlaysItsWalls) {
    struct Case {
        const char* button;
        int type;
        const char* levelKey;
    };
    for (const Case& c : {Case{"ButtonTypeRandom", 2, "gwk_currentLvlRandom"},
                          Case{"ButtonTypeEndless", 3, "gwk_currentLvlEndless"},
                          Case{"ButtonTypeDaily", 4, "gwk_currentLvlDaily"},
                          Case{"ButtonTypeStandard", 1, "gwk_currentLvlStg1"}}) {
        Player player;
        Screen picked = player.Play(string("tap ") + c.button);
        EXPECT_EQ(picked.Pref("gwk_gameType"), c.type) << c.button;
        // Only the standard mode has a level map.
        EXPECT_EQ(picked.Interactable("MapButton"), c.type == 1) << c.button;
        Screen result = player.Play(string("tap ButtonPlay\n") + kWinningPull);
        ASSERT_TRUE(result.CanvasOn("CanvasSuccess")) << c.button;
        EXPECT_GE(result.Pref(c.levelKey), 1) << c.button;
        EXPECT_EQ(result.Pref("gwk_endlessPlayClicks"), c.type == 3 ? 1 : 0) << c.button;
        // The daily challenge has no claim offer; the other modes claim first.
        EXPECT_EQ(result.HasButton("ButtonClaimDefault"), c.type != 4) << c.button;
        EXPECT_EQ(result.HasButton("ButtonMenuSuccess"), c.type == 4) << c.button;
    }
}

TEST(Modes, TheEndlessSeriesCountsItsLevelsAndEndsOnTheWayBackToTheMenu) {
    // Only the first five walls stand in the middle of the track, where a straight pull wins; with
    // this seed the series draws two of them.
    SessionOptions options = PlayerOptions();
    options.seed = 1;
    Player player(options);
    // The series opens on level 4 with this seed, which a soft pull a little to the left wins.
    player.Play("tap ButtonTypeEndless\ntap ButtonPlay\ndrag -37.5 270\nwait 10\n");
    Screen second = player.Play("tap ButtonClaimDefault\ntap ButtonNextLvlSuccess");
    EXPECT_EQ(second.Pref("gwk_endlessPlayClicks"), 2);
    Screen menu = player.Play(string(kWinningPull) + "tap ButtonClaimDefault\ntap ButtonMenuSuccess");
    EXPECT_TRUE(menu.CanvasOn("Canvas"));
    EXPECT_EQ(menu.Pref("gwk_endlessPlayClicks"), 0);
    EXPECT_EQ(menu.Pref("gwk_gameType"), 3) << "the mode stays chosen";
}

TEST(Modes, TheDailyChallengeClosesAfterItsRunAndOpensTheNextDay) {
    TempDir data;
    SessionOptions today = PlayerOptions();
    today.dataDir = data.path();
    {
        Player player(today);
        player.Play(string("tap ButtonTypeDaily\ntap ButtonPlay\n") + kWinningPull);
        Screen menu = player.Play("tap ButtonMenuSuccess");
        EXPECT_EQ(menu.Pref("gwk_gameType"), 1) << "back to the standard mode";
        EXPECT_EQ(menu.Pref("gwk_lvlExtraUsedDate"), 20261223);
        EXPECT_FALSE(menu.Interactable("ButtonTypeDaily"));
        EXPECT_TRUE(menu.Interactable("ButtonTypeStandard"));
        EXPECT_EQ(player.WhyNotTappable("ButtonTypeDaily"), "is not interactable");
    }
    {
        Player later(today);
        EXPECT_FALSE(later.Now().Interactable("ButtonTypeDaily")) << "still the same day";
    }
    SessionOptions tomorrow = today;
    tomorrow.date = engine::Date{2026, 12, 24};
    Player player(tomorrow);
    EXPECT_TRUE(player.Now().Interactable("ButtonTypeDaily"));
    Screen picked = player.Play("tap ButtonTypeDaily");
    EXPECT_EQ(picked.Pref("gwk_gameType"), 4);
    EXPECT_EQ(picked.Pref("gwk_currentLvlDaily"), 2) << "the next daily wall";
}

}  // namespace
}  // namespace sessions
