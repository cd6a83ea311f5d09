// Every wall falls to the drag the solver found for it, from the first stage with the first ball,
// and the cameras keep it in view on the way: the follow camera while it flies the ball, and the
// finish orbit from its first frame, the whole wall on screen and clear of the in-play panel.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "PlayerManager.h"
#include "ShippedScene.h"
#include "app/Attempt.h"
#include "app/ScreenReport.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScreenGeometry.h"
#include "engine/world/Camera.h"

namespace assets_test {
namespace {

struct Pinned {
    int mode, level;
    float down, side;
};

// One winning drag a wall, as `wallbreaker solve` found it (docs/levels.md).
constexpr Pinned kWinning[] = {
#include "WinningDrags.inc"
};

struct Box {
    float x, y, w, h;
};

std::optional<Box> WallBox(engine::Scene& scene) {
    nlohmann::json wall = nlohmann::json::parse(ScreenReport(scene))["wall"];
    if (wall.is_null()) return std::nullopt;
    return Box{wall["x"], wall["y"], wall["w"], wall["h"]};
}

bool Within(const Box& b, float width, float height) {
    return b.x >= 0 && b.y >= 0 && b.x + b.w <= width && b.y + b.h <= height;
}

bool Overlaps(const Box& b, const engine::Rect& r) {
    return b.x < r.x + r.width && r.x < b.x + b.w && b.y < r.y + r.height && r.y < b.y + b.h;
}

std::string CameraName(engine::Scene& scene) {
    engine::Camera* c = engine::DrawingCamera(scene);
    return c ? c->gameObject().name() : "";
}

// Each drag on the session the solver would play it on: fresh from the load, the wall unlocked.
TEST(WinningDragsTest, EveryWallFallsToItsDragWithTheWallInViewOnTheWayAndWholeInTheOrbit) {
    ShippedScene shipped;
    GameSession& session = shipped.session();
    bool first = true;
    for (const Pinned& p : kWinning) {
        const std::string what = (p.mode == 4 ? "daily " : "level ") + std::to_string(p.level);
        if (!first) session.Reset();
        first = false;
        session.Begin();
        // The reset makes the scene anew.
        engine::Scene& scene = session.scene();
        session.store().SetInt("gwk_maxLvlStg1", 100);
        const auto* panel = scene.Find("RunInfoPanel");
        ASSERT_NE(panel, nullptr);
        bool orbitSeen = false;
        int frame = 0;
        auto watch = [&] {
            ++frame;
            const std::string camera = CameraName(scene);
            if (camera == "MainCamera") {
                EXPECT_TRUE(WallBox(scene)) << what << " frame " << frame;
            }
            if (camera != "FinishCamera" || orbitSeen) return;
            orbitSeen = true;
            std::optional<Box> wall = WallBox(scene);
            std::optional<engine::Rect> panelRect = engine::ScreenRect(*panel);
            ASSERT_TRUE(wall && panelRect) << what;
            EXPECT_TRUE(Within(*wall, static_cast<float>(scene.screen().width()),
                               static_cast<float>(scene.screen().height())))
                << what;
            // The panel is up only while the finish came before the follow camera took over.
            if (scene.Find("CanvasRunInfo")->GetComponent<engine::Canvas>()->enabled()) {
                EXPECT_FALSE(Overlaps(*wall, *panelRect)) << what;
            }
        };
        AttemptSpec plan;
        plan.mode = p.mode;
        plan.level = p.level;
        plan.dragDown = p.down;
        plan.dragSide = p.side;
        const AttemptResult r = PlayAttempt(session, plan, watch);
        EXPECT_TRUE(orbitSeen) << what;
        EXPECT_TRUE(r.won) << what << ": " << r.ToJson();
    }
}

}  // namespace
}  // namespace assets_test
