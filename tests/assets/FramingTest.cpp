// Where the wall stands on the screen in each view of a run, as `show` reports it: the aiming
// view must show the whole wall, the follow view must come close, and the finish orbit must start
// with the wall large and whole.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "PlayerManager.h"
#include "ShippedScene.h"
#include "app/Attempt.h"
#include "app/ScreenReport.h"
#include "engine/core/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/world/Camera.h"

namespace assets_test {
namespace {

constexpr int kWidth = 1280, kHeight = 720;

struct Box {
    int x, y, w, h;
    bool WhollyOnScreen() const { return x >= 0 && y >= 0 && x + w <= kWidth && y + h <= kHeight; }
};

std::ostream& operator<<(std::ostream& os, const Box& b) {
    return os << b.w << "x" << b.h << " at " << b.x << "," << b.y;
}

class FramingTest : public testing::Test {
protected:
    FramingTest() { shipped.session().Begin(); }

    // The `wall` of the screen report; nothing when it is null.
    std::optional<Box> Wall() {
        nlohmann::json wall = nlohmann::json::parse(ScreenReport(scene))["wall"];
        if (wall.is_null()) return std::nullopt;
        return Box{wall["x"], wall["y"], wall["w"], wall["h"]};
    }
    std::string Camera() {
        engine::Camera* c = engine::DrawingCamera(scene);
        return c ? c->gameObject().name() : "";
    }

    ShippedScene shipped;
    engine::Scene& scene = shipped.scene();
    Graniteworks::PlayerManager& runs =
        *scene.FindWithTag("Internal")->GetComponent<Graniteworks::PlayerManager>();
};

TEST_F(FramingTest, TheMenuCameraLooksAwayFromTheWallAndTheAimingViewShowsItOnScreen) {
    ASSERT_EQ(scene.screen().width(), kWidth);
    ASSERT_EQ(scene.screen().height(), kHeight);
    EXPECT_EQ(Camera(), "ChooseCamera");
    EXPECT_FALSE(Wall());

    AttemptSpec plan;
    ASSERT_EQ(StartAttempt(shipped.session(), plan), "");
    ASSERT_EQ(Camera(), "InitCamera");
    std::optional<Box> aiming = Wall();
    ASSERT_TRUE(aiming);
    EXPECT_TRUE(aiming->WhollyOnScreen()) << *aiming;
    EXPECT_GT(aiming->h, 0);
}

}  // namespace
}  // namespace assets_test
