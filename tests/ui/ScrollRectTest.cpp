#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/SceneRunner.h"
#include "engine/core/Screen.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"

using namespace engine;
using uitest::Clicks;
using uitest::UiFixture;

namespace {

// A level map: a 600 x 400 viewport in the middle of the screen and a 2000 tall content with its
// top at the viewport's top, holding a level button at its top.
class LevelMap : public UiFixture {
public:
    explicit LevelMap(int screenWidth = 1280, int screenHeight = 720) {
        scene.screen().Reset(screenWidth, screenHeight, ScreenOrientation::LandscapeLeft);
    }
    GameObject& canvas = AddCanvas("Canvas");
    GameObject& view = AddImage("ScrollView", canvas, {0, 0}, {600, 400});
    GameObject& viewport = AddImage("Viewport", view, {0, 0}, {600, 400});
    GameObject& content = AddImage("Content", viewport, {0, -800}, {600, 2000});
    Button& level = AddButton("ButtonLvl1", content, {0, 950}, {100, 100});
    Clicks& clicks = level.gameObject().AddComponent<Clicks>();
    ScrollRect& scroll = MakeScroll();

    static constexpr Vector2 kLevel{640, 510};  // at 1280 x 720

    ScrollRect& MakeScroll() {
        content.GetComponent<Image>()->raycastTarget = false;
        viewport.AddComponent<RectMask>();
        auto& s = view.AddComponent<ScrollRect>();
        s.viewport = &viewport;
        s.content = &content;
        return s;
    }
    float contentY() const { return content.transform().localPosition().y; }
};

}  // namespace

TEST(ScrollRect, DragMovesTheContentInsteadOfClicking) {
    LevelMap map;
    // A finger that wobbles less than the threshold still taps.
    map.finger.Drag(LevelMap::kLevel, 3, 4, 2);
    map.Play();
    EXPECT_EQ(map.clicks.count, 1);
    EXPECT_FLOAT_EQ(map.contentY(), -800);
    EXPECT_FLOAT_EQ(map.scroll.verticalNormalizedPosition(), 1);

    map.finger.Drag(LevelMap::kLevel, 0, -200, 10);  // 200 pixels up
    map.Play();
    EXPECT_FLOAT_EQ(map.contentY(), -600);
    EXPECT_FLOAT_EQ(map.scroll.verticalNormalizedPosition(), 0.875f);
    EXPECT_EQ(map.clicks.count, 1);

    // The button went up with the content, out of the viewport: it is clipped away.
    map.Tap(LevelMap::kLevel + Vector2{0, 200});
    EXPECT_EQ(map.clicks.count, 1);
}

TEST(ScrollRect, ScreenPixelsBecomeReferencePixelsAndTheContentStaysInView) {
    LevelMap map(1920, 1080);
    map.finger.Drag({960, 540}, 0, -300, 10);
    map.Play();
    EXPECT_FLOAT_EQ(map.contentY(), -600);

    map.finger.Drag({960, 540}, 0, 3000, 10);  // far down: the top stays at the viewport's top
    map.Play();
    EXPECT_FLOAT_EQ(map.contentY(), -800);
    map.finger.Drag({960, 540}, 0, -9000, 10);
    map.Play();
    EXPECT_FLOAT_EQ(map.contentY(), 800);
    EXPECT_FLOAT_EQ(map.scroll.verticalNormalizedPosition(), 0);
}

TEST(ScrollRect, ContentOutsideTheViewportIsReportedAndNeverMoves) {
    LevelMap map;
    map.content.transform().SetParent(&map.canvas.transform(), false);
    engine::SceneRunner(map.scene).Begin();
    EXPECT_TRUE(map.scene.log().Contains(
        "UI: scroll rect 'ScrollView': content 'Content' is not a child of viewport 'Viewport'"));
    map.scroll.Drag({0, 100});
    EXPECT_FLOAT_EQ(map.contentY(), -800);
}
