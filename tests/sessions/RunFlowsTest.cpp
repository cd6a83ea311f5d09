// A player's way through the runs of the standard mode, on the shipped scene.
#include <gtest/gtest.h>

#include "app/SessionScript.h"
#include "sessions/Player.h"

namespace sessions {
namespace {

using std::string;

// Ends on the settled result screen with the claim still open, so a test can go on with either
// claim button.
const string kPlayAndWin = string("tap ButtonPlay\n") + kWinningPull;

TEST(RunFlows, TheFirstStartShowsTheMainMenuInTheSystemLanguage) {
    struct Case {
        const char* language;
        const char* code;
        const char* endlessButtonLabel;  // the endless word, on the endless mode's button
    };
    // A braced list has no type of its own, so each element names Case to let the loop deduce one.
    for (const Case& c :
         {Case{"English", "en", "ENDLESS"}, Case{"Russian", "ru", "БЕСКОНЕЧНЫЙ"},
          Case{"German", "de", "ENDLOS"}, Case{"Japanese", "jp", "無限"}, Case{"Korean", "kr", "끝없는"}}) {
        // A new player for each language starts with an empty store, so the code checked below is
        // the one that the first start wrote. The codes are the game's own: "jp" and "kr", where
        // ISO 639 has "ja" and "ko".
        Player player(PlayerOptions(c.language));
        Screen menu = player.Now();
        EXPECT_EQ(menu.camera(), "ChooseCamera") << c.language;
        EXPECT_TRUE(menu.CanvasOn("Canvas"));
        for (const char* off : {"CanvasGameplay", "CanvasSuccess", "CanvasFail", "CanvasChoose"})
            EXPECT_FALSE(menu.CanvasOn(off)) << off;
        EXPECT_EQ(menu.PrefText("gwk_language"), c.code);
        EXPECT_EQ(menu.Text("TextTypeRandom"), c.endlessButtonLabel);
        EXPECT_EQ(menu.Text("OverallScore"), "0");
        for (const char* button : {"ButtonPlay", "MapButton", "ButtonBall", "ButtonMore", "ButtonLeaderboard",
                                   "ButtonWheel", "ButtonRate", "ButtonNoAds", "ButtonTypeStandard"})
            EXPECT_TRUE(menu.Interactable(button)) << button;
        // No dialog is open: nothing of the dialogs' canvas is drawn.
        for (const char* panel : {"ExitDialog", "LevelsDialog", "MoreDialog", "PrizeWheelFonasImage"})
            EXPECT_FALSE(menu.HasImage(panel)) << panel;
    }
}

TEST(RunFlows, AWonRunIsClaimedAndTheNextLevelStartsWithTheCoinsStored) {
    Player player;
    // Without a drag the attempt waits at the aim, which is the state that later restarts and next
    // levels are compared with.
    Screen aiming = player.Play("tap ButtonPlay");
    EXPECT_EQ(aiming.camera(), "InitCamera");
    EXPECT_TRUE(aiming.CanvasOn("CanvasGameplay"));
    EXPECT_FALSE(aiming.CanvasOn("Canvas"));

    Screen result = player.Play(kWinningPull);
    ASSERT_TRUE(result.CanvasOn("CanvasSuccess"));
    // Kept as text, to be compared with the other label here and with the stored balance once the
    // screen is left.
    const string coins = result.Text("TextClaimDefault");
    ASSERT_FALSE(coins.empty());
    EXPECT_EQ(result.Text("CoinsTextLastActual"), coins);
    // The win opens level 2 at once, before any claim. The coins follow another rule and wait
    // until the player leaves the screen.
    EXPECT_EQ(result.Pref("gwk_maxLvlStg1"), 2);
    EXPECT_TRUE(result.Interactable("ButtonClaimDefault"));
    EXPECT_TRUE(result.Interactable("ButtonClaimDouble"));
    EXPECT_FALSE(result.HasButton("ButtonRestartSuccess"));
    EXPECT_EQ(result.Pref("gwk_currentCoins"), 0) << "claiming stores nothing yet";

    Screen claimed = player.Play("tap ButtonClaimDefault");
    EXPECT_FALSE(claimed.HasButton("ButtonClaimDefault"));
    EXPECT_TRUE(claimed.Interactable("ButtonRestartSuccess"));
    EXPECT_TRUE(claimed.Interactable("ButtonMenuSuccess"));
    EXPECT_TRUE(claimed.Interactable("ButtonNextLvlSuccess"));
    // The claim only swaps the buttons; the balance is still the old one.
    EXPECT_EQ(claimed.Pref("gwk_currentCoins"), 0);

    Screen next = player.Play("tap ButtonNextLvlSuccess");
    EXPECT_EQ(next.camera(), "InitCamera");
    EXPECT_TRUE(next.CanvasOn("CanvasGameplay"));
    EXPECT_FALSE(next.CanvasOn("CanvasSuccess"));
    EXPECT_EQ(next.Pref("gwk_currentLvlStg1"), 2);
    // Leaving through the next level is what stores the coins, just as leaving for the menu does.
    EXPECT_EQ(std::to_string(next.Pref("gwk_currentCoins")), coins);
}

TEST(RunFlows, ADoubleClaimWithAGrantedVideoStoresTheMultipliedCoinsOnLeaving) {
    Player player;
    Screen result = player.Play(kPlayAndWin);
    ASSERT_TRUE(result.HasButton("ButtonClaimDouble"));
    // "7x120": the run's multiplier and its coins.
    const string offer = result.Text("TextClaimDouble");
    // For "7x120" the x is at index 1, so the parts are "7" and "120", and the balance expected in
    // the end is 7 * 120 = 840.
    std::size_t x = offer.find('x');
    ASSERT_NE(x, string::npos) << offer;
    const int multiplier = std::stoi(offer.substr(0, x)), coins = std::stoi(offer.substr(x + 1));
    // Both ends of the range, 5 and 10, are allowed.
    EXPECT_GE(multiplier, 5);
    EXPECT_LE(multiplier, 10);

    Screen doubled = player.Play("tap ButtonClaimDouble\nframes 2");
    EXPECT_FALSE(doubled.HasButton("ButtonClaimDouble"));
    EXPECT_TRUE(doubled.HasButton("ButtonMenuSuccess"));
    // The multiplied coins also wait for the exit, so the video alone changes nothing in the
    // store.
    EXPECT_EQ(doubled.Pref("gwk_currentCoins"), 0);

    Screen menu = player.Play("tap ButtonMenuSuccess");
    EXPECT_TRUE(menu.CanvasOn("Canvas"));
    EXPECT_EQ(menu.Pref("gwk_currentCoins"), multiplier * coins);
    EXPECT_EQ(menu.Text("OverallScore"), std::to_string(multiplier * coins));
}

TEST(RunFlows, ALostRunIsRestartedOnTheSameLevel) {
    Player player;
    Screen lost = player.Play(string("tap ButtonPlay\n") + kMissTheWall);
    ASSERT_TRUE(lost.CanvasOn("CanvasSuccess"));
    // A lost run ends on the same canvas as a won one. What tells them apart is the hit count
    // below the target and, in the next line, the highest level still at 1.
    EXPECT_LT(std::stoi(lost.Text("TextSliderActual")), std::stoi(lost.Text("TextSliderTarget")));
    EXPECT_EQ(lost.Pref("gwk_maxLvlStg1"), 1);

    Screen claimed = player.Play("tap ButtonClaimDefault");
    EXPECT_FALSE(claimed.HasButton("ButtonNextLvlSuccess")) << "a lost level has no next level";
    Screen again = player.Play("tap ButtonRestartSuccess");
    EXPECT_EQ(again.camera(), "InitCamera");
    EXPECT_TRUE(again.CanvasOn("CanvasGameplay"));
    EXPECT_EQ(again.Pref("gwk_currentLvlStg1"), 1);
    // A restart does not count as another click on the play button, so the counter must stay as it
    // was on the lost screen.
    EXPECT_EQ(again.Pref("gwk_playClicked"), lost.Pref("gwk_playClicked"));
}

TEST(RunFlows, TheFailScreenRestartsOrLeadsBackToTheMenu) {
    Player player;
    // Unlike a miss, a throw out of the play area brings up a canvas of its own, whose restart can
    // be tapped at once, with no claim before it.
    Screen failed = player.Play(string("tap ButtonPlay\n") + kTooStrong);
    ASSERT_TRUE(failed.CanvasOn("CanvasFail"));
    EXPECT_EQ(failed.Text("FailText"), "TOO STRONG!");
    EXPECT_TRUE(failed.Interactable("ButtonRestartFail"));

    Screen restarted = player.Play("tap ButtonRestartFail");
    EXPECT_FALSE(restarted.CanvasOn("CanvasFail"));
    EXPECT_TRUE(restarted.CanvasOn("CanvasGameplay"));

    // The restarted attempt is already at the aim, so the second throw needs no tap on the play
    // button.
    Screen menu = player.Play(string(kTooStrong) + "tap ButtonMenuFail");
    EXPECT_FALSE(menu.CanvasOn("CanvasFail"));
    EXPECT_TRUE(menu.CanvasOn("Canvas"));
    EXPECT_EQ(menu.camera(), "ChooseCamera");
    EXPECT_TRUE(menu.Interactable("ButtonPlay"));
    EXPECT_FALSE(menu.HasImage("LevelsDialog")) << "nothing was unlocked";
}

TEST(RunFlows, AnUnlockOpensTheLevelMapOnTheWayBackWhoseArrowsAndLevelsChooseTheNextRun) {
    Player player;
    player.Play(kPlayAndWin);
    // The map is not asked for here: the level just won opens it on the return to the menu.
    Screen map = player.Play("tap ButtonClaimDefault\ntap ButtonMenuSuccess");
    ASSERT_TRUE(map.HasImage("LevelsDialog"));
    // The request for the map is used up once the map is open.
    EXPECT_EQ(map.Pref("gwk_showLevelDialog"), 0);
    EXPECT_EQ(map.Text("StageText"), "STAGE 1");
    EXPECT_TRUE(map.Interactable("ButtonLvl2"));
    EXPECT_FALSE(map.Interactable("ButtonLvl3"));
    EXPECT_TRUE(map.HasImage("ImageLockLvl3"));
    EXPECT_FALSE(map.HasImage("ImageLockLvl2"));
    EXPECT_EQ(player.WhyNotTappable("ButtonLvl3"), "is not interactable");
    EXPECT_NE(player.WhyNotTappable("ButtonPlay").find("is covered by"), string::npos);

    // The right arrow stops at the highest stage reached; with stage 2 open it moves there.
    EXPECT_EQ(player.Play("tap ButtonStageRight").Text("StageText"), "STAGE 1");
    // Written between two scripts, the new limit is read at the next tap on the arrow, without a
    // new start of the game.
    player.store().SetInt("gwk_maxStg", 2);
    Screen stage2 = player.Play("tap ButtonStageRight");
    EXPECT_EQ(stage2.Text("StageText"), "STAGE 2");
    // Levels are unlocked for each stage on its own: level 2 is open on stage 1 but not here.
    EXPECT_FALSE(stage2.Interactable("ButtonLvl2"));
    // The first tap goes from stage 2 to stage 1, and the second finds no lower stage and stays
    // there.
    Screen stage1 = player.Play("tap ButtonStageLeft\ntap ButtonStageLeft");
    EXPECT_EQ(stage1.Text("StageText"), "STAGE 1");

    // Level 1 is chosen although level 2 is open, so the play button at the end must keep the
    // choice and not jump to the newest level.
    Screen chosen = player.Play("tap ButtonLvl1");
    EXPECT_EQ(chosen.Pref("gwk_currentLvlStg1"), 1);
    // Choosing a level leaves the map open, and the map covers the play button, so it has to be
    // closed first.
    Screen menu = player.Play("tap BackLevelsButton");
    EXPECT_FALSE(menu.HasImage("LevelsDialog"));
    EXPECT_FALSE(menu.HasButton("ButtonLvl1"));
    player.Play("tap ButtonPlay");
    EXPECT_EQ(player.Now().Pref("gwk_currentLvlStg1"), 1);
}

}  // namespace
}  // namespace sessions
