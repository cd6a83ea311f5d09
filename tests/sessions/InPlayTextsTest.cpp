// What the player reads about the attempt on the shipped scene: the mode, the stage and level and
// the hits against the target while aiming and in flight, the level and its verdict on the result
// screen, the level on the fail screen; in the player's language.
#include <gtest/gtest.h>

#include "PlayerManager.h"
#include "sessions/Player.h"

namespace sessions {
namespace {

using std::string;

// The name is more than a label: it goes to PlayerOptions and so picks the language the session
// runs in. The other fields are compared as whole strings, so the double spaces around the dot
// count.
struct Language {
    const char* name;
    const char* mode;         // the standard mode
    const char* levelLine;    // stage 1, level 1
    const char* hitsAtStart;  // level 1 wants 9 hits
    const char* cleared;
    const char* notCleared;
};

// Two tests walk this table, so a new row is checked on a won, a missed and a failed run.
const Language kLanguages[] = {
    {"English", "STANDARD", "STAGE 1  ·  LEVEL 1", "HITS 0 / 9", "LEVEL CLEARED!", "LEVEL NOT CLEARED"},
    {"Russian", "СТАНДАРТ", "СЦЕНА 1  ·  УРОВЕНЬ 1", "ПОПАДАНИЯ 0 / 9", "УРОВЕНЬ ПРОЙДЕН!",
     "УРОВЕНЬ НЕ ПРОЙДЕН"},
    {"Japanese", "標準", "ステージ 1  ·  レベル 1", "ヒット 0 / 9", "レベルクリア！", "クリアならず"},
};

// Waits in steps of a tenth of a second until the finish camera has taken over.
Screen UntilTheFinish(Player& player) {
    // At most 120 steps of 0.1 seconds, 12 seconds in all. The short step catches the finish near
    // its start, which the caller's next wait relies on.
    for (int step = 0; step < 120; ++step) {
        Screen now = player.Play("wait 0.1");
        if (now.camera() == "FinishCamera") return now;
    }
    // Records the failure and carries on, because the fatal assertions cannot be used in a
    // function that returns a value.
    ADD_FAILURE() << "the ball never reached the finish";
    return player.Now();
}

TEST(InPlayTexts, AimingAndFlightShowTheModeTheLevelAndTheHitsInThePlayersLanguage) {
    for (const Language& l : kLanguages) {
        Player player(PlayerOptions(l.name));
        EXPECT_EQ(player.Now().Text("RunLevelText"), "") << "nothing of it on the main menu";
        Screen aiming = player.Play("tap ButtonPlay");
        EXPECT_EQ(aiming.Text("RunModeText"), l.mode) << l.name;
        EXPECT_EQ(aiming.Text("RunLevelText"), l.levelLine) << l.name;
        EXPECT_EQ(aiming.Text("RunHitsText"), l.hitsAtStart) << l.name;

        // The ball on its way: the finish comes before the follow camera would take over.
        Screen flight = player.Play("drag 0 270\nwait 0.2");
        EXPECT_EQ(flight.camera(), "InitCamera") << l.name;
        EXPECT_EQ(flight.Text("RunLevelText"), l.levelLine) << l.name;
        EXPECT_EQ(flight.Text("RunHitsText"), l.hitsAtStart) << l.name << ": no hit counts before the finish";

        Screen result = player.Play("wait 10");
        ASSERT_TRUE(result.CanvasOn("CanvasSuccess")) << l.name;
        EXPECT_FALSE(result.CanvasOn("CanvasRunInfo")) << "the result screen takes over";
        EXPECT_EQ(result.Text("ResultLevelText"), l.levelLine) << l.name;
        EXPECT_EQ(result.Text("ResultVerdictText"), l.cleared) << l.name;
    }
}

TEST(InPlayTexts, TheHitsCountLiveDuringTheFinishAndTheResultAgrees) {
    Player player;
    player.Play("tap ButtonPlay\ndrag 0 270");
    Screen finish = UntilTheFinish(player);
    EXPECT_FALSE(finish.CanvasOn("CanvasGameplay")) << "the pause button went with the follow camera";
    ASSERT_TRUE(finish.CanvasOn("CanvasRunInfo"));
    Screen later = player.Play("wait 1.5");
    ASSERT_FALSE(later.CanvasOn("CanvasSuccess")) << "still the finish orbit";
    EXPECT_NE(later.Text("RunHitsText"), "HITS 0 / 9") << "the knocked bricks count as they move";
    Screen result = player.Play("wait 10");
    EXPECT_EQ(result.Text("ResultVerdictText"), "LEVEL CLEARED!");
    // The live count stops where the result screen's count starts.
    const string live = later.Text("RunHitsText");
    const int liveHits = std::stoi(live.substr(live.find(' ') + 1));
    EXPECT_LE(liveHits, std::stoi(result.Text("TextSliderActual")));
}

// A miss still ends on CanvasSuccess, so the verdict text is what tells it from a win; too strong
// a pull ends on CanvasFail. Each outcome gets its own player.
TEST(InPlayTexts, ARunShortOfItsTargetSaysSoAndTheFailScreenNamesTheLevel) {
    for (const Language& l : kLanguages) {
        Player missed(PlayerOptions(l.name));
        Screen result = missed.Play(string("tap ButtonPlay\n") + kMissTheWall);
        ASSERT_TRUE(result.CanvasOn("CanvasSuccess")) << l.name;
        EXPECT_EQ(result.Text("ResultLevelText"), l.levelLine) << l.name;
        EXPECT_EQ(result.Text("ResultVerdictText"), l.notCleared) << l.name;

        Player failed(PlayerOptions(l.name));
        Screen fail = failed.Play(string("tap ButtonPlay\n") + kTooStrong);
        ASSERT_TRUE(fail.CanvasOn("CanvasFail")) << l.name;
        EXPECT_EQ(fail.Text("FailLevelText"), l.levelLine) << l.name;
    }
}

TEST(InPlayTexts, EachModeShowsItsOwnNameAndTarget) {
    struct Case {
        const char* button;
        const char* mode;
        // Compared from the start of the text only. The random and endless rows stop before the
        // target and leave it open, while the daily row includes its 25.
        const char* hitsPrefix;
    };
    for (const Case& c :
         {Case{"ButtonTypeRandom", "RANDOM", "HITS 0 / "}, Case{"ButtonTypeEndless", "ENDLESS", "HITS 0 / "},
          Case{"ButtonTypeDaily", "DAILY CHALLENGE", "HITS 0 / 25"}}) {
        Player player;
        // The mode is tapped before play, as its button is on the main menu.
        Screen aiming = player.Play(string("tap ") + c.button + "\ntap ButtonPlay");
        EXPECT_EQ(aiming.Text("RunModeText"), c.mode) << c.button;
        EXPECT_EQ(aiming.Text("RunHitsText").rfind(c.hitsPrefix, 0), 0u) << aiming.Text("RunHitsText");
    }
}

// The play button sets the run up before it draws a random or endless level: what the panels
// name and count against must be the wall that stands, for every draw.
TEST(InPlayTexts, TheDrawnLevelIsTheOneNamedAndCountedAgainst) {
    struct Case {
        const char* button;
        const char* key;  // where the draw is stored
    };
    for (std::uint64_t seed : {1u, 5u, 12u, 40u}) {
        for (const Case& c : {Case{"ButtonTypeRandom", "gwk_currentLvlRandom"},
                              Case{"ButtonTypeEndless", "gwk_currentLvlEndless"}}) {
            SessionOptions options = PlayerOptions();
            options.seed = seed;
            Player player(options);
            player.store().SetInt("gwk_maxLvlStg1", 60);  // the random draw reaches level 65
            Screen aiming = player.Play(string("tap ") + c.button + "\ntap ButtonPlay");
            const int level = aiming.Pref(c.key);
            const auto* run =
                player.game().scene().FindWithTag("Internal")->GetComponent<Graniteworks::PlayerManager>();
            ASSERT_TRUE(level >= 1 && level <= 100) << level;
            const int target = run->targetHit[static_cast<std::size_t>(level - 1)];
            EXPECT_EQ(aiming.Text("RunLevelText"), "STAGE 1  ·  LEVEL " + std::to_string(level))
                << c.button << " seed " << seed;
            EXPECT_EQ(aiming.Text("RunHitsText"), "HITS 0 / " + std::to_string(target)) << c.button;
            Screen result = player.Play(kMissTheWall);
            ASSERT_TRUE(result.CanvasOn("CanvasSuccess")) << c.button << " seed " << seed;
            EXPECT_EQ(result.Text("ResultLevelText"), aiming.Text("RunLevelText"));
            EXPECT_EQ(result.Text("TextSliderTarget"), std::to_string(target))
                << "the result screen's own target";
        }
    }
}

TEST(InPlayTexts, TheDailyChallengeNamesItselfAndItsWall) {
    for (int used : {1, 3}) {
        Player player;
        player.store().SetInt("gwk_currentLvlDaily", used);
        Screen aiming = player.Play("tap ButtonTypeDaily\ntap ButtonPlay");
        EXPECT_EQ(aiming.Text("RunLevelText"), "DAILY CHALLENGE  ·  LEVEL " + std::to_string(used));
    }
}

}  // namespace
}  // namespace sessions
