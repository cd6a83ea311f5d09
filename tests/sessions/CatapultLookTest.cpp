// The catapult in the aiming view, as the player sees it: whole in the foreground from every
// spot, below the wall, and its bucket moving on the screen with the pull and with the side aim.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "app/WallFraming.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/world/MeshRenderer.h"
#include "sessions/Player.h"

namespace sessions {
namespace {

// Every drawn part under the object, the object itself included.
void DrawnParts(const engine::Transform& t, std::vector<const engine::Transform*>& out) {
    if (t.gameObject().GetComponent<engine::MeshRenderer>()) out.push_back(&t);
    for (const engine::Transform* child : t.children()) DrawnParts(*child, out);
}

engine::Rect OnScreen(Player& player, const std::string& name) {
    engine::Scene& scene = player.game().scene();
    std::vector<const engine::Transform*> parts;
    DrawnParts(scene.Find(name)->transform(), parts);
    std::optional<engine::Rect> box = BoxesOnScreen(scene, parts);
    EXPECT_TRUE(box) << name;
    return box.value_or(engine::Rect{});
}

// Starts an attempt at the level from the stage's spot: the bucket at rest.
void AimFrom(Player& player, int stage, int level = 1) {
    player.store().SetInt("gwk_currentStage", stage);
    player.store().SetInt("gwk_maxStg", stage);
    for (const std::string key : {"gwk_currentLvlStg", "gwk_maxLvlStg"})
        player.store().SetInt(key + std::to_string(stage), level);
    player.Play("tap ButtonPlay");
}

// The catapult's look: what it only draws, not the tower, the ramp and the ball that the physics
// touches.
std::vector<const engine::Transform*> Look(engine::Scene& scene) {
    std::vector<const engine::Transform*> drawn, look;
    DrawnParts(scene.FindWithTag("catapult")->transform(), drawn);
    for (const engine::Transform* part : drawn)
        if (!part->gameObject().GetComponent<engine::Collider>()) look.push_back(part);
    return look;
}

TEST(CatapultLook, TheWholeCatapultStandsInTheForegroundBelowTheWallFromEverySpot) {
    for (int stage = 1; stage <= 3; ++stage)
        for (int level : {1, 99}) {
            const std::string what = "stage " + std::to_string(stage) + " level " + std::to_string(level);
            Player player;
            AimFrom(player, stage, level);
            engine::Scene& scene = player.game().scene();
            std::optional<engine::Rect> box = BoxesOnScreen(scene, Look(scene));
            std::optional<engine::Rect> wall = WallOnScreen(scene);
            ASSERT_TRUE(box && wall) << what;
            const float width = static_cast<float>(scene.screen().width());
            EXPECT_GE(box->x, 0) << what;
            EXPECT_LE(box->x + box->width, width) << what;
            EXPECT_LE(box->y + box->height, static_cast<float>(scene.screen().height())) << what;
            EXPECT_GE(box->y, wall->y + wall->height) << what << ": below the wall, hiding none of it";
            EXPECT_GT(box->width, width / 5) << what << ": large enough to read";
        }
}

TEST(CatapultLook, TheBucketMovesOnTheScreenWithThePullAndTheSideAim) {
    for (int stage = 1; stage <= 3; ++stage) {
        Player pulled;
        AimFrom(pulled, stage);
        const engine::Rect rest = OnScreen(pulled, "KausRig");
        pulled.Play("hold 0 700 40");
        const engine::Rect full = OnScreen(pulled, "KausRig");
        // A full stroke draws the bucket down towards the player.
        EXPECT_GT(full.y + full.height - (rest.y + rest.height), 15)
            << stage << ": " << rest.y + rest.height << " to " << full.y + full.height;

        Player aimed;
        AimFrom(aimed, stage);
        aimed.Play("hold 600 0 40");
        const engine::Rect turned = OnScreen(aimed, "KausRig");
        // A full side aim turns the bucket: its outline on the screen shifts.
        EXPECT_GT(std::abs(turned.x - rest.x) + std::abs(turned.x + turned.width - rest.x - rest.width), 15)
            << stage << ": " << rest.x << "-" << rest.x + rest.width << " to " << turned.x << "-"
            << turned.x + turned.width;
    }
}

}  // namespace
}  // namespace sessions
