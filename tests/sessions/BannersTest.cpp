// The news banners hold where they hide nothing the player reads: the unlock banner above the
// result panel, the endless stage banner beside the run's information and above the wall.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "LvlUnlockedAnim.h"
#include "app/WallFraming.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/ui/ScreenGeometry.h"
#include "sessions/Player.h"
#include "sessions/ScreenBoxes.h"

namespace sessions {
namespace {

engine::Rect RectOf(engine::Scene& scene, const std::string& name) {
    return *engine::ScreenRect(*scene.Find(name));
}

bool WhollyOnScreen(engine::Scene& scene, const engine::Rect& r) {
    return r.x >= 0 && r.y >= 0 && r.x + r.width <= static_cast<float>(scene.screen().width()) &&
           r.y + r.height <= static_cast<float>(scene.screen().height());
}

// Plays frame by frame until the banner holds still on the screen; false when it never does.
bool UntilItHolds(Player& player, const std::string& banner) {
    auto& slide = *player.game().scene().Find(banner)->GetComponent<LvlUnlockedAnim>();
    for (int frame = 0; frame < 60 * 15 && !slide.animationStayIsActive; ++frame) player.game().RunFrames(1);
    return slide.animationStayIsActive;
}

TEST(Banners, TheUnlockBannerHoldsOnScreenAboveTheResultPanel) {
    Player player;
    player.Play("tap ButtonPlay\ndrag 0 270\nwait 3");
    ASSERT_TRUE(UntilItHolds(player, "LvlUnlockedImage"));
    engine::Scene& scene = player.game().scene();
    ASSERT_TRUE(player.Now().CanvasOn("CanvasSuccess"));
    const engine::Rect banner = RectOf(scene, "LvlUnlockedImage");
    EXPECT_TRUE(WhollyOnScreen(scene, banner));
    for (const char* below : {"SuccessPanel", "ResultLevelText", "ResultVerdictText"})
        EXPECT_FALSE(Overlap(banner, RectOf(scene, below))) << below;
    // Centred over the panel, as far as the slide's stopping point allows.
    const engine::Rect panel = RectOf(scene, "SuccessPanel");
    EXPECT_NEAR(banner.x + banner.width / 2, panel.x + panel.width / 2, 30);
}

TEST(Banners, TheEndlessStageBannerHoldsClearOfTheRunInformationAndTheWall) {
    Player player;
    player.Play("tap ButtonTypeEndless");
    // The first run of a series announces its first stage.
    player.store().SetInt("gwk_endlessPlayClicks", 1);
    player.Play("tap ButtonPlay");
    ASSERT_TRUE(UntilItHolds(player, "NewStageType3Image"));
    engine::Scene& scene = player.game().scene();
    const engine::Rect banner = RectOf(scene, "NewStageType3Image");
    EXPECT_TRUE(WhollyOnScreen(scene, banner));
    for (const char* beside : {"RunInfoPanel", "ButtonPause"})
        EXPECT_FALSE(Overlap(banner, RectOf(scene, beside))) << beside;
    std::optional<engine::Rect> wall = WallOnScreen(scene);
    ASSERT_TRUE(wall);
    // The wall's box counts from the top of the screen, the banner's from the bottom.
    EXPECT_GT(banner.y, static_cast<float>(scene.screen().height()) - wall->y) << "above the wall";
}

}  // namespace
}  // namespace sessions
