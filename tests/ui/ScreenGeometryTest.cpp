/*
 * Checks where ScreenRect places an object on the screen and whether RectangleContainsScreenPoint
 * agrees about points in and around it. The expected numbers follow one path: local position and
 * size pass through the parents' scale and turn, then through the canvas scaler's factor against
 * 1280 x 720, and count from the middle of the screen. The first test varies the screen, the
 * second the parents, the third takes away canvas, scaler and area.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/Screen.h"
#include "engine/ui/CanvasVisibility.h"
#include "engine/ui/ScreenGeometry.h"

using namespace engine;
using uitest::UiFixture;

namespace {

void ExpectRect(std::optional<Rect> r, Rect want) {
    // Leaves only this helper when the rect is missing; the test that called it goes on.
    ASSERT_TRUE(r.has_value());
    EXPECT_NEAR(r->x, want.x, 1e-3f);
    EXPECT_NEAR(r->y, want.y, 1e-3f);
    EXPECT_NEAR(r->width, want.width, 1e-3f);
    EXPECT_NEAR(r->height, want.height, 1e-3f);
}

}  // namespace

TEST(ScreenRect, MapsReferencePixelsThroughTheScaler) {
    struct Case {
        int width, height;
        bool matchHeight;
        Rect expected;  // of a 100 x 60 image centred at (100, 50) reference pixels
    };
    // Second row: the factor is 1920 / 1280 = 1.5, so the centre lies at (960 + 150, 540 + 75) and
    // the size is 150 x 90, which puts the corner at (1035, 570). At 1024 x 768 the width gives
    // 0.8 and the height 16/15; matchHeight picks the second.
    const Case cases[] = {
        {1280, 720, false, {690, 380, 100, 60}},
        {1920, 1080, false, {1035, 570, 150, 90}},                               // factor 1.5
        {1024, 768, false, {552, 400, 80, 48}},                                  // the width limits: 0.8
        {1024, 768, true, {512 + 160 / 3.0f, 384 + 64 / 3.0f, 320 / 3.0f, 64}},  // the height: 16/15
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << (c.matchHeight ? " by height" : ""));
        UiFixture f;
        f.scene.screen().Reset(c.width, c.height, ScreenOrientation::LandscapeLeft);
        GameObject& canvas = f.AddCanvas("Canvas");
        canvas.GetComponent<CanvasScaler>()->matchHeight = c.matchHeight;
        GameObject& image = f.AddImage("Image", canvas, {100, 50}, {100, 60});
        ExpectRect(ScreenRect(image), c.expected);
        ExpectRect(ScreenRect(canvas), {0, 0, float(c.width), float(c.height)});
        EXPECT_TRUE(RectangleContainsScreenPoint(image, c.expected.center()));
        EXPECT_TRUE(RectangleContainsScreenPoint(image, {c.expected.x, c.expected.y}));  // edges count
        EXPECT_FALSE(RectangleContainsScreenPoint(image, {c.expected.x - 1, c.expected.y}));
    }
}

TEST(ScreenRect, FollowsParentsPositionScaleAndTurn) {
    UiFixture f;
    f.scene.screen().Reset(1920, 1080, ScreenOrientation::LandscapeLeft);
    GameObject& canvas = f.AddCanvas("Canvas");
    GameObject& panel = f.AddImage("Panel", canvas, {-200, 0}, {400, 400});
    panel.transform().SetLocalScale({2, 2, 1});
    GameObject& label = f.AddImage("Label", panel, {10, 10}, {20, 10});
    // Centre at -200 + 2 * 10 = -180, 20 reference pixels; 40 x 20 of them; times 1.5 on screen.
    ExpectRect(ScreenRect(label), {960 + 1.5f * -200, 540 + 1.5f * 10, 60, 30});

    // A turn of +90 degrees about z is counter-clockwise: (100, 0) goes to (0, 100).
    GameObject& wheel = f.AddImage("Wheel", canvas, {0, 0}, {10, 10});
    wheel.transform().SetLocalEulerAngles({0, 0, 90});
    GameObject& prize = f.AddImage("Prize", wheel, {100, 0}, {40, 20});
    // Turned, the prize is 20 wide and 40 high around (0, 100), so it starts 80 above the middle;
    // times 1.5 it measures 30 x 60 pixels.
    ExpectRect(ScreenRect(prize), {960 - 15, 540 + 1.5f * 80, 30, 60});
    // The hit test follows the turned shape, not its box: a corner of the box is outside.
    Vector2 centre{960, 540 + 150};
    // 29 pixels up is inside just because of the turn: unturned, the prize reaches 15 above its
    // centre.
    EXPECT_TRUE(RectangleContainsScreenPoint(prize, centre + Vector2{0, 29}));
    wheel.transform().SetLocalEulerAngles({0, 0, 45});
    std::optional<Rect> box = ScreenRect(prize);
    ASSERT_TRUE(box.has_value());
    EXPECT_FALSE(RectangleContainsScreenPoint(prize, {box->x + 1, box->y + 1}));
    EXPECT_TRUE(RectangleContainsScreenPoint(prize, box->center()));
}

TEST(ScreenRect, NothingOutsideACanvasAndOnePixelPerPixelWithTheScalerOff) {
    UiFixture f;
    f.scene.screen().Reset(1920, 1080, ScreenOrientation::LandscapeLeft);
    GameObject& loose = f.scene.CreateObject("Loose");
    EXPECT_FALSE(ScreenRect(loose).has_value());
    EXPECT_FALSE(RectangleContainsScreenPoint(loose, {0, 0}));

    GameObject& canvas = f.AddCanvas("Canvas");
    GameObject& image = f.AddImage("Image", canvas, {100, 0}, {100, 60});
    // Hiding the canvas takes its scaler out too: the factor drops to 1, and a rect is still
    // given, with its corner at (960 + 100 - 50, 540 - 30).
    SetCanvasShown(*canvas.GetComponent<Canvas>(), false);
    ExpectRect(ScreenRect(image), {1010, 510, 100, 60});
    SetCanvasShown(*canvas.GetComponent<Canvas>(), true);
    ExpectRect(ScreenRect(image), {1035, 495, 150, 90});

    // A zero scale flattens the image: it covers no point.
    image.transform().SetLocalScale({0, 1, 1});
    // (1110, 540) is the image's own centre, so the zero width alone keeps the point out.
    EXPECT_FALSE(RectangleContainsScreenPoint(image, {1110, 540}));
}
