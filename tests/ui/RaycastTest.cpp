/*
 * Asks Raycast which object a touch at a screen point lands on and compares its name. One shared
 * scene stacks images on two canvases; a test then moves, adds or switches off a part and looks at
 * which object comes up instead. Image positions count from the centre of their parent, while the
 * touched points are screen pixels, so (0, 0) on a canvas is (640, 360) here.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/CanvasVisibility.h"
#include "engine/ui/Raycast.h"
#include "engine/ui/RectMask.h"

using namespace engine;
using uitest::UiFixture;

namespace {

// Two canvases over the screen's centre (640, 360 at 1280 x 720): a menu with a button and a
// dialog created after it, and an overlay created before both but sorted above the menu.
class RaycastScene : public UiFixture {
public:
    GameObject& overlay = AddCanvas("Overlay", 1);
    // Covers x 440 to 840 and y 610 to 710; the tests touch it at (640, 660), where only the
    // background lies below it.
    GameObject& banner = AddImage("Banner", overlay, {0, 300}, {400, 100});
    GameObject& menu = AddCanvas("Menu", 0);
    GameObject& background = AddImage("Background", menu, {0, 0}, {1280, 720});
    GameObject& play = AddImage("PlayButton", background, {0, 0}, {200, 100});
    // Covers x 570 to 610, so (640, 360) hits the button beside it and (590, 360) the icon.
    GameObject& playIcon = AddImage("PlayIcon", play, {-50, 0}, {40, 40});
    // A later sibling of the background, at first clear of the button: it covers x 890 to 1190.
    GameObject& dialog = AddImage("Dialog", menu, {400, 0}, {300, 300});

    std::string HitAt(Vector2 p) {
        GameObject* hit = Raycast(scene, p);
        return hit ? hit->name() : "nothing";
    }
};

}  // namespace

TEST(Raycast, TopmostByCanvasOrderThenHierarchyOrder) {
    RaycastScene s;
    EXPECT_EQ(s.HitAt({640, 360}), "PlayButton");  // a child lies over its parent
    EXPECT_EQ(s.HitAt({590, 360}), "PlayIcon");    // and a grandchild over both
    EXPECT_EQ(s.HitAt({100, 100}), "Background");
    EXPECT_EQ(s.HitAt({640, 660}), "Banner");  // the higher sort order wins, though created first
    EXPECT_EQ(s.HitAt({1040, 360}), "Dialog");

    // Moving the dialog over the button: a sibling later in the hierarchy blocks it.
    s.dialog.transform().SetLocalPosition({0, 0, 0});
    EXPECT_EQ(s.HitAt({640, 360}), "Dialog");
    // With the overlay below the menu, the full-screen background covers the banner.
    s.overlay.GetComponent<Canvas>()->sortOrder = -1;
    EXPECT_EQ(s.HitAt({640, 660}), "Background");
}

TEST(Raycast, EqualSortOrdersPutTheLaterCanvasOnTop) {
    RaycastScene s;
    s.overlay.GetComponent<Canvas>()->sortOrder = 0;
    GameObject& later = s.AddCanvas("Later", 0);
    s.AddImage("Cover", later, {0, 0}, {100, 100});
    EXPECT_EQ(s.HitAt({640, 360}), "Cover");
}

TEST(Raycast, SwitchedOffPartsLetTouchesThrough) {
    struct Case {
        const char* what;
        void (*switchOff)(RaycastScene&);
        Vector2 at;
        const char* expected;
    };
    // Each row names what the touch falls through to. Under the banner and the button that is the
    // background; with the menu hidden nothing is left at the centre, since the banner does not
    // reach down to it.
    const Case cases[] = {
        {"hidden overlay canvas",
         [](RaycastScene& s) { SetCanvasShown(*s.overlay.GetComponent<Canvas>(), false); },
         {640, 660},
         "Background"},
        {"overlay raycaster off",
         [](RaycastScene& s) { s.overlay.GetComponent<GraphicRaycaster>()->SetEnabled(false); },
         {640, 660},
         "Background"},
        {"overlay drawing off",
         [](RaycastScene& s) { s.overlay.GetComponent<Canvas>()->SetEnabled(false); },
         {640, 660},
         "Background"},
        {"overlay without raycaster",
         [](RaycastScene& s) { s.overlay.RemoveComponent<GraphicRaycaster>(); },
         {640, 660},
         "Background"},
        {"button image off",
         [](RaycastScene& s) { s.play.GetComponent<Image>()->SetEnabled(false); },
         {640, 360},
         "Background"},
        {"button image not a target",
         [](RaycastScene& s) { s.play.GetComponent<Image>()->raycastTarget = false; },
         {640, 360},
         "Background"},
        {"whole menu hidden",
         [](RaycastScene& s) { SetCanvasShown(*s.menu.GetComponent<Canvas>(), false); },
         {640, 360},
         "nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new scene for each row keeps one switch from showing in the next.
        RaycastScene s;
        c.switchOff(s);
        EXPECT_EQ(s.HitAt(c.at), c.expected);
    }
}

TEST(Raycast, MaskedViewportClipsWhatIsScrolledOut) {
    RaycastScene s;
    GameObject& viewport = s.AddImage("Viewport", s.dialog, {0, 0}, {300, 100});
    // The viewport takes no touch itself, yet its mask still clips its child.
    viewport.GetComponent<Image>()->raycastTarget = false;
    viewport.AddComponent<RectMask>();
    s.AddImage("Row", viewport, {0, 0}, {300, 300});
    EXPECT_EQ(s.HitAt({1040, 360}), "Row");
    // The row spans y 210 to 510 but the viewport just 310 to 410, so a touch at 460 goes to the
    // dialog behind.
    EXPECT_EQ(s.HitAt({1040, 460}), "Dialog");  // the row reaches here, but the viewport ends
    viewport.GetComponent<RectMask>()->SetEnabled(false);
    EXPECT_EQ(s.HitAt({1040, 460}), "Row");
}
