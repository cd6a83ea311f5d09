// The level map as a player moves through it: it opens on the current level's row, the mouse
// wheel and a finger scroll it, and its scrollbar shows where the view is.
#include <gtest/gtest.h>

#include "engine/ui/ScreenGeometry.h"
#include "sessions/Player.h"

namespace sessions {
namespace {

engine::Rect OnScreen(Player& player, const char* name) {
    std::optional<engine::Rect> r = engine::ScreenRect(*player.game().scene().Find(name));
    EXPECT_TRUE(r) << name;
    return r.value_or(engine::Rect{});
}

engine::Vector2 Middle(const engine::Rect& r) {
    return {r.x + r.width / 2, r.y + r.height / 2};
}

// A level button the player can press: inside the map's window, not scrolled out of it.
bool InView(Player& player, int level) {
    return player.WhyNotTappable("ButtonLvl" + std::to_string(level)).empty();
}

TEST(LevelMap, ItOpensOnTheRowOfTheCurrentLevel) {
    for (int current : {1, 38, 57, 100}) {
        Player player;
        player.store().SetInt("gwk_maxLvlStg1", 100);
        player.store().SetInt("gwk_currentLvlStg1", current);
        Screen map = player.Play("tap MapButton");
        ASSERT_TRUE(map.HasImage("LevelsDialog"));
        EXPECT_TRUE(InView(player, current))
            << current << ": " << player.WhyNotTappable("ButtonLvl" + std::to_string(current));
        // Closed after scrolling elsewhere, it opens on that row again.
        player.Play("tap BackLevelsButton");
        player.store().SetInt("gwk_currentLvlStg1", 101 - current);
        player.Play("tap MapButton");
        EXPECT_TRUE(InView(player, 101 - current)) << 101 - current;
    }
}

// A tap meant for level 1 of the next stage must not land where the last stage was scrolled to.
TEST(LevelMap, EachStagesMapOpensOnThatStagesLevel) {
    for (int stage1 : {31, 88}) {
        Player player;
        player.store().SetInt("gwk_maxStg", 3);
        for (const char* key : {"gwk_maxLvlStg1", "gwk_maxLvlStg2", "gwk_maxLvlStg3"})
            player.store().SetInt(key, 100);
        player.store().SetInt("gwk_currentLvlStg1", stage1);
        player.store().SetInt("gwk_currentLvlStg2", 100);
        player.store().SetInt("gwk_currentLvlStg3", 1);
        player.Play("tap MapButton");
        ASSERT_TRUE(InView(player, stage1));
        player.Play("tap ButtonStageRight");
        EXPECT_TRUE(InView(player, 100)) << "stage 2 from level " << stage1;
        Screen third = player.Play("tap ButtonStageRight\ntap ButtonLvl1");
        EXPECT_EQ(third.Text("StageText"), "STAGE 3");
        EXPECT_EQ(third.Pref("gwk_currentLvlStg3"), 1);
        player.Play("tap ButtonStageLeft");
        EXPECT_TRUE(InView(player, 100)) << "back to stage 2";
    }
}

TEST(LevelMap, TheWheelAndAFingerScrollItAndTheScrollbarFollows) {
    Player player;
    player.store().SetInt("gwk_maxLvlStg1", 100);
    player.Play("tap MapButton");
    const engine::Rect track = OnScreen(player, "Scrollbar Vertical");
    const engine::Vector2 over = Middle(OnScreen(player, "Viewport"));
    EXPECT_NEAR(OnScreen(player, "Handle").y + OnScreen(player, "Handle").height, track.y + track.height,
                0.5f)
        << "at the top of the levels, the handle at the top of the track";
    ASSERT_TRUE(InView(player, 1));

    // Three notches down, one row each.
    player.game().input().Scroll(over, -3);
    player.Play("frames 2");
    EXPECT_FALSE(InView(player, 1));
    EXPECT_TRUE(InView(player, 31));
    const float lower = OnScreen(player, "Handle").y;
    EXPECT_LT(lower + OnScreen(player, "Handle").height, track.y + track.height - 1);

    // To the end, and past it: the last row, the handle at the bottom of the track.
    player.game().input().Scroll(over, -20);
    player.Play("frames 2");
    EXPECT_TRUE(InView(player, 100));
    EXPECT_NEAR(OnScreen(player, "Handle").y, track.y, 0.5f);

    // A finger drawn down the map goes back up towards the first levels, and the handle with it.
    player.game().input().Drag(over, 0, 200, 20);
    player.Play("frames 30");
    EXPECT_GT(OnScreen(player, "Handle").y, track.y + 1);
    EXPECT_FALSE(InView(player, 100));

    // The wheel over something else than the map scrolls nothing.
    const float before = OnScreen(player, "Handle").y;
    player.game().input().Scroll(Middle(OnScreen(player, "StageText")), 2);
    player.Play("frames 2");
    EXPECT_EQ(OnScreen(player, "Handle").y, before);
}

}  // namespace
}  // namespace sessions
