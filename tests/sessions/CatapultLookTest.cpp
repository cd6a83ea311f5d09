// The catapult in the aiming view, as the player sees it: whole in the foreground from every
// spot, and its bucket moving on the screen with the pull and with the side aim.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "app/WallFraming.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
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

// Starts an attempt at the stage's spot: the bucket at rest.
void AimFrom(Player& player, int stage) {
    player.store().SetInt("gwk_currentStage", stage);
    player.store().SetInt("gwk_maxStg", stage);
    player.Play("tap ButtonPlay");
}

TEST(CatapultLook, TheWholeCatapultStandsInTheForegroundFromEverySpot) {
    for (int stage = 1; stage <= 3; ++stage) {
        Player player;
        AimFrom(player, stage);
        engine::Scene& scene = player.game().scene();
        // The frame and the bucket, not the tower under them.
        std::vector<const engine::Transform*> parts;
        for (const engine::Transform* child : scene.FindWithTag("catapult")->transform().children())
            if (child->gameObject().name() != "CatapultTower") DrawnParts(*child, parts);
        std::optional<engine::Rect> box = BoxesOnScreen(scene, parts);
        ASSERT_TRUE(box) << stage;
        const float width = static_cast<float>(scene.screen().width());
        const float height = static_cast<float>(scene.screen().height());
        EXPECT_GE(box->x, 0) << stage;
        EXPECT_LE(box->x + box->width, width) << stage;
        EXPECT_LE(box->y + box->height, height) << stage;
        EXPECT_GT(box->y, height / 2) << stage << ": in the lower half, below the wall";
        EXPECT_GT(box->width, width / 5) << stage << ": large enough to read";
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
