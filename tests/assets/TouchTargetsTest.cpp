// Every button of the shipped interface takes a finger and every text reads on a small phone: a
// 667x375 phone shows the 1280x720 reference at 375/720, where a finger needs 44 points and
// type 12, so the reference needs 88 and 24 (wherever the button is parked meanwhile).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ShippedScene.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScreenGeometry.h"
#include "engine/ui/Text.h"

namespace assets_test {
namespace {

TEST(TouchTargets, EveryButtonTakesAFingerAndEveryTextReadsOnASmallPhone) {
    ShippedScene shipped;
    engine::Scene& scene = shipped.scene();
    ASSERT_EQ(scene.screen().width(), 1280);  // reference pixels are screen pixels here
    std::string small;
    int buttons = 0;
    for (engine::Button* button : scene.ComponentsOf<engine::Button>()) {
        const std::optional<engine::Rect> r = engine::ScreenRect(button->gameObject());
        ASSERT_TRUE(r) << button->gameObject().name();
        ++buttons;
        if (std::min(r->width, r->height) < 88)
            small += button->gameObject().name() + " " + std::to_string(r->width) + "x" +
                     std::to_string(r->height) + "; ";
    }
    for (engine::Text* text : scene.ComponentsOf<engine::Text>()) {
        const std::optional<engine::Affine2D> toScreen = engine::LocalToScreen(text->gameObject());
        ASSERT_TRUE(toScreen) << text->gameObject().name();
        const engine::Vector2 up = toScreen->ApplyLinear({0, 1});
        const float size = text->fontSize * std::hypot(up.x, up.y);
        if (size < 24) small += "'" + text->text + "' at " + std::to_string(size) + "; ";
    }
    EXPECT_GT(buttons, 50);
    EXPECT_EQ(small, "");
}

}  // namespace
}  // namespace assets_test
