// The finger hint teaches the drag without hiding what the drag is for: through all its sweeps it
// stays clear of the wall and of the aim guide, from every catapult spot and at walls on either
// side of the track.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/WallFraming.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenGeometry.h"
#include "engine/world/MeshRenderer.h"
#include "sessions/Player.h"
#include "sessions/ScreenBoxes.h"

namespace sessions {
namespace {

std::string Where(const engine::Rect& r) {
    return std::to_string(static_cast<int>(r.width)) + "x" + std::to_string(static_cast<int>(r.height)) +
           " at " + std::to_string(static_cast<int>(r.x)) + "," + std::to_string(static_cast<int>(r.y));
}

// The hint's rectangle with its origin at the top left, as the wall's and the guide's boxes count.
engine::Rect FingerFromTheTop(engine::Scene& scene) {
    engine::Rect r = *engine::ScreenRect(*scene.Find("Finger"));
    return {r.x, static_cast<float>(scene.screen().height()) - r.y - r.height, r.width, r.height};
}

std::optional<engine::Rect> GuideOnScreen(engine::Scene& scene) {
    std::vector<const engine::Transform*> shown;
    for (const engine::Transform* mark : scene.Find("AimGuide")->transform().children())
        if (mark->gameObject().GetComponent<engine::MeshRenderer>()->enabled()) shown.push_back(mark);
    return BoxesOnScreen(scene, shown);
}

TEST(FingerHint, SweepsBesideTheWallAndTheAimGuideFromEverySpot) {
    struct Case {
        int level;
        int side;  // pixels to the right: a wall off to the left wants a drag to the right
    };
    for (int stage = 1; stage <= 3; ++stage)
        for (const Case& c : {Case{1, 0}, Case{99, 75}, Case{100, -75}}) {
            const std::string what = "stage " + std::to_string(stage) + " level " + std::to_string(c.level);
            Player player;
            for (const std::string key : {"gwk_currentLvlStg", "gwk_maxLvlStg"})
                player.store().SetInt(key + std::to_string(stage), c.level);
            player.store().SetInt("gwk_currentStage", stage);
            player.store().SetInt("gwk_maxStg", stage);
            player.Play("tap ButtonPlay\nhold " + std::to_string(c.side) + " 500 20");
            engine::Scene& scene = player.game().scene();
            auto* hint = scene.Find("Finger")->GetComponent<engine::Image>();
            ASSERT_TRUE(hint->enabled()) << what;
            int checked = 0;
            // The finger stays down, so the guide stays out, until the hint has made its sweeps.
            for (; hint->enabled() && checked < 60 * 12; ++checked) {
                const engine::Rect finger = FingerFromTheTop(scene);
                std::optional<engine::Rect> wall = WallOnScreen(scene);
                std::optional<engine::Rect> guide = GuideOnScreen(scene);
                ASSERT_TRUE(wall && guide) << what;
                ASSERT_FALSE(Overlap(finger, *wall))
                    << what << ": the hint " << Where(finger) << ", the wall " << Where(*wall);
                ASSERT_FALSE(Overlap(finger, *guide))
                    << what << ": the hint " << Where(finger) << ", the guide " << Where(*guide);
                player.game().RunFrames(1);
            }
            EXPECT_FALSE(hint->enabled()) << what << ": the hint ends after its sweeps";
            EXPECT_GT(checked, 60 * 4) << what;
        }
}

}  // namespace
}  // namespace sessions
