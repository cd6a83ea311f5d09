/*
 * Follows the player from the main menu into a run and on to the next one: choosing a mode,
 * playing, moving on, and picking levels and stages on the map. Each test puts progress into the
 * store, clicks a button or calls a handler, then checks three places that must agree: the stored
 * keys, the wall standing at the playing spot, and the flags and objects the menu switched.
 * Starting values are mostly chosen to differ from the expected ones, so that a handler which does
 * nothing fails.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "engine/world/ParticleSystem.h"
#include "menu/MenuFixture.h"

namespace {

// The wall standing at the playing spot.
std::string WallInPlay(const MenuFixture& f) {
    // Tries lvl1 to lvl100, then extralvl1 to extralvl100, and returns the first wall whose
    // position equals the spot. Walls that do not exist are passed over, and an empty name means
    // that none stands there.
    for (const char* prefix : {"lvl", "extralvl"})
        for (int n = 1; n <= 100; ++n)
            if (engine::GameObject* wall = f.scene->Find(prefix + std::to_string(n)))
                if (wall->transform().position() == engine::Vector3{40, 0.6f, 0}) return wall->name();
    return "";
}

// A brick counts as free when its body is not kinematic, so that physics can move it. One without
// a body is not free.
bool BrickFree(const MenuFixture& f, const std::string& brick) {
    auto* body = f.Object(brick).GetComponent<engine::Rigidbody>();
    return body && !body->isKinematic();
}

// The map's text colours: yellow marks the current level, gray the others.
const engine::Color kGray{0.5f, 0.5f, 0.5f, 1};
const engine::Color kYellow{1, 0.95f, 0.042f, 1};

}  // namespace

TEST(PlayFlow, ModeButtonsChooseTheModeTheirObjectIsNamedFor) {
    MenuFixture f;
    // Standard comes last, so its 1 has to replace the 4 that the daily button has just stored.
    const std::pair<const char*, int> cases[] = {
        {"ButtonTypeRandom", 2}, {"ButtonTypeEndless", 3}, {"ButtonTypeDaily", 4}, {"ButtonTypeStandard", 1}};
    for (auto [button, type] : cases) {
        EXPECT_TRUE(f.Click(button)) << button;
        EXPECT_EQ(f.store.GetInt("gwk_gameType"), type) << button;
        EXPECT_EQ(f.Get<engine::Image>(button).sprite, &f.selectedMode) << button;
    }
    // Starts from 3 to make the fallback visible: a name that fits no mode stores 1.
    f.store.SetInt("gwk_gameType", 3);
    engine::GameObject& odd = menutest::AddUi(*f.scene, "ButtonTypeOther", menutest::kButton);
    odd.AddComponent<Graniteworks::Menu>().OnClickLevelType();
    EXPECT_EQ(f.store.GetInt("gwk_gameType"), 1);
}

TEST(PlayFlow, PlayStartsTheStoredLevelInTheStandardMode) {
    MenuFixture f;
    f.SetStandardLevel(1, 3);
    // Not zero, so the reset by a play in the standard mode can be seen. The fire is started below
    // for the same reason.
    f.store.SetInt("gwk_endlessPlayClicks", 4);
    int played = f.store.GetInt("gwk_playClicked");
    f.Get<engine::ParticleSystem>("FireParticle").Play();
    EXPECT_TRUE(f.Click("PlayButton"));
    EXPECT_EQ(WallInPlay(f), "lvl3");
    EXPECT_TRUE(BrickFree(f, "lvl3brick1"));
    EXPECT_EQ(f.run->currentLvl, 3);
    EXPECT_EQ(f.store.GetInt("gwk_endlessPlayClicks"), 0);
    EXPECT_EQ(f.store.GetInt("gwk_playClicked"), played + 1);
    EXPECT_FALSE(f.Get<engine::ParticleSystem>("FireParticle").isPlaying());
    EXPECT_FALSE(f.MenuCanvasOn());
    EXPECT_TRUE(f.controls->isPlaying);
    EXPECT_TRUE(f.run->initCamera->enabled());
    // Called directly because the menu canvas is already off. A second play must not move on: the
    // stored level stays 3.
    f.menu->OnPlayClick();
    EXPECT_EQ(f.store.GetInt("gwk_currentLvlStg1"), 3) << "play repeats the stored level";
    EXPECT_EQ(f.ErrorCount(), 0);
}

TEST(PlayFlow, RandomModeDrawsANewLevelAtEveryPlay) {
    MenuFixture f;
    f.store.SetInt("gwk_gameType", 2);
    f.store.SetInt("gwk_maxLvlStg1", 60);
    std::set<int> drawn;
    for (int i = 0; i < 8; ++i) {
        f.menu->OnPlayClick();
        drawn.insert(f.store.GetInt("gwk_currentLvlRandom"));
        // WallInPlay returns the lowest-numbered match, so an earlier wall with a lower number
        // left at the spot would be caught here.
        EXPECT_EQ(WallInPlay(f), "lvl" + std::to_string(f.store.GetInt("gwk_currentLvlRandom")));
        EXPECT_EQ(f.store.GetInt("gwk_endlessPlayClicks"), 0);
    }
    // Draws may repeat, so eight plays need to give only four different levels.
    EXPECT_GT(drawn.size(), 3u);
}

TEST(PlayFlow, EndlessSeriesCountsEachPlayAndNextLevelAndTheSetUpSeesTheCountBeforeIt) {
    MenuFixture f;
    f.store.SetInt("gwk_gameType", 3);
    // At a count of 5 the set-up raises the endless stage. It runs before the play is counted, so
    // it still reads 5 while the store ends at 6.
    f.store.SetInt("gwk_endlessPlayClicks", 5);
    f.menu->OnPlayClick();
    EXPECT_EQ(f.store.GetInt("gwk_endlessPlayClicks"), 6);
    EXPECT_EQ(f.store.GetInt("gwk_currentStageEndless"), 1) << "the set-up saw 5, not 6";
    f.FinishRun(10, 5);
    f.menu->OnClickNextLevel();
    EXPECT_EQ(f.store.GetInt("gwk_endlessPlayClicks"), 7);
    // The set-up of the next level saw 7: no new difficulty, but the run before stored its coins.
    EXPECT_EQ(f.Coins(), 10);
    // The 10 coins were moved, not copied: the balance has them and the run is back to zero, so
    // they cannot be stored again.
    EXPECT_EQ(f.run->coinsLast, 0);
    EXPECT_TRUE(f.controls->isPlaying);
    EXPECT_EQ(WallInPlay(f), "lvl" + std::to_string(f.store.GetInt("gwk_currentLvlEndless")));
}

TEST(PlayFlow, NextLevelPlacesTheFollowingWallOfTheStandardMode) {
    MenuFixture f;
    // Level 2 is current and 3 is the highest open one, so the next wall is lvl3.
    f.SetStandardLevel(1, 2);
    f.store.SetInt("gwk_maxLvlStg1", 3);
    f.StartAttempt();
    f.FinishRun(40, 5);
    f.run->UnlockNewLvl();  // the run was won: the next-level button is offered only then
    // A leftover from the finished run, which the next set-up must clear.
    f.bricks->bricksMoved = 3;
    // The test shows the button by hand, with both its parts, instead of going through the win.
    f.Get<engine::Button>("ButtonNextLvlSuccess").SetEnabled(true);
    f.Get<engine::Image>("ButtonNextLvlSuccess").SetEnabled(true);
    EXPECT_TRUE(f.Click("ButtonNextLvlSuccess"));
    EXPECT_EQ(f.store.GetInt("gwk_currentLvlStg1"), 3);
    EXPECT_EQ(WallInPlay(f), "lvl3");
    EXPECT_TRUE(BrickFree(f, "lvl3brick2"));
    EXPECT_EQ(f.bricks->bricksMoved, 0);
    EXPECT_EQ(f.Coins(), 40);
    EXPECT_TRUE(f.controls->isPlaying);
    EXPECT_FALSE(f.MenuCanvasOn());
}

// With 9 as the highest level of stage 2, levels 1 to 9 are open and 10 to 100 locked. The values
// are stored before the map opens, since it is drawn from them.
TEST(PlayFlow, LevelMapOpensTheUnlockedLevelsOfTheCurrentStage) {
    MenuFixture f;
    f.store.SetInt("gwk_currentStage", 2);
    f.store.SetInt("gwk_maxStg", 2);
    f.store.SetInt("gwk_maxLvlStg2", 9);
    f.store.SetInt("gwk_currentLvlStg2", 4);
    EXPECT_TRUE(f.Click("MapButton"));
    EXPECT_TRUE(f.controls->levelsDialogActive);
    for (const char* image : {"LevelsDialog", "Viewport", "Scrollbar Vertical", "Handle", "BackLevelsButton",
                              "ButtonStageLeft", "ButtonStageRight", "ButtonLvl1", "ButtonLvl100"})
        EXPECT_TRUE(f.Shown<engine::Image>(image)) << image;
    EXPECT_TRUE(f.Shown<engine::Text>("TextLvl100"));
    EXPECT_EQ(f.TextOf("StageText"), "STAGE 2");
    // Both ends of the list and both sides of the limit: 9 is the last open level and 10 the first
    // with a lock.
    for (int n : {1, 9, 10, 100}) {
        const std::string no = std::to_string(n);
        bool open = n <= 9;
        EXPECT_EQ(f.Get<engine::Button>("ButtonLvl" + no).interactable, open) << n;
        EXPECT_TRUE(f.Shown<engine::Button>("ButtonLvl" + no)) << "a locked level stays visible";
        EXPECT_EQ(f.Shown<engine::Image>("ImageLockLvl" + no), !open) << n;
    }
    EXPECT_EQ(f.Get<engine::Text>("TextLvl4").color, kYellow);
    EXPECT_EQ(f.Get<engine::Text>("TextLvl5").color, kGray);

    // Picking a level stores it and moves the yellow mark from 4 to 7 while the map stays open.
    EXPECT_TRUE(f.Click("ButtonLvl7"));
    EXPECT_EQ(f.store.GetInt("gwk_currentLvlStg2"), 7);
    EXPECT_EQ(f.Get<engine::Text>("TextLvl7").color, kYellow);
    EXPECT_EQ(f.Get<engine::Text>("TextLvl4").color, kGray);
    // A locked button refuses the click, so its handler does not run and 7 stays stored.
    EXPECT_FALSE(f.Click("ButtonLvl12")) << "locked";
    EXPECT_EQ(f.store.GetInt("gwk_currentLvlStg2"), 7);

    EXPECT_TRUE(f.Click("BackLevelsButton"));
    EXPECT_FALSE(f.controls->levelsDialogActive);
    for (const char* image : {"LevelsDialog", "Handle", "ButtonLvl1", "ImageLockLvl50"})
        EXPECT_FALSE(f.Shown<engine::Image>(image)) << image;
    EXPECT_FALSE(f.Shown<engine::Text>("StageText"));
    EXPECT_EQ(f.ErrorCount(), 0);
}

TEST(PlayFlow, StageArrowsStopAtTheFirstAndAtTheHighestUnlockedOrLastStage) {
    struct Case {
        int stage, maxStg;
        bool right;
        int expected;
    };
    // In order: left stops at stage 1; left goes from 3 to 2; right stops at 2 because no higher
    // stage is open; right goes from 1 to 2; right stops at 3, the last stage, though the store
    // claims 5.
    for (Case c : {Case{1, 3, false, 1}, Case{3, 3, false, 2}, Case{2, 2, true, 2}, Case{1, 2, true, 2},
                   Case{3, 5, true, 3}}) {
        MenuFixture f;
        f.store.SetInt("gwk_currentStage", c.stage);
        f.store.SetInt("gwk_maxStg", c.maxStg);
        f.menu->ShowLevels();
        // Stored after the map was drawn, so level 2 open and level 3 locked can only come from
        // the redraw that the arrow causes. It also shows where an arrow has no stage to go to.
        f.store.SetInt("gwk_maxLvlStg" + std::to_string(c.expected), 2);
        EXPECT_TRUE(f.Click(c.right ? "ButtonStageRight" : "ButtonStageLeft"));
        EXPECT_EQ(f.store.GetInt("gwk_currentStage"), c.expected) << c.stage << " " << c.maxStg;
        // The map is refreshed in any case.
        EXPECT_EQ(f.TextOf("StageText"), "STAGE " + std::to_string(c.expected));
        EXPECT_TRUE(f.Get<engine::Button>("ButtonLvl2").interactable);
        EXPECT_FALSE(f.Get<engine::Button>("ButtonLvl3").interactable);
    }
}

TEST(PlayFlow, LevelButtonWhoseNameHoldsNoNumberIsNamedAndChangesNothing) {
    MenuFixture f;
    f.store.SetInt("gwk_currentLvlStg1", 4);
    // No number, a letter for it, a letter after it, another prefix, and a number too large for an
    // int. None may be cut down to a usable level such as 7.
    for (const char* name : {"ButtonLvl", "ButtonLvlX", "ButtonLvl7b", "Lvl7", "ButtonLvl99999999999"}) {
        engine::GameObject& odd = menutest::AddUi(*f.scene, name, menutest::kButton);
        odd.AddComponent<Graniteworks::Menu>().OnLvlClick();
        EXPECT_EQ(f.store.GetInt("gwk_currentLvlStg1"), 4) << name;
        // The space after the name matters: without it "ButtonLvl" would also match the message
        // for "ButtonLvlX".
        EXPECT_TRUE(f.LoggedErrorContaining(std::string("level button ") + name + " ")) << name;
    }
}
