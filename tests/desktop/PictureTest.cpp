/*
 * Renders a small scene through a real window and checks what was drawn. Tests set up the scene or
 * the services first, then Picture() runs the desktop loop for a few frames and reads its
 * screenshot back, and the test counts matching samples in a box or reads single pixels. Two tests
 * look at the window's frame statistics instead, for what was drawn and how often the font atlas
 * was built.
 */
#include <gtest/gtest.h>

#include "DesktopScene.h"
#include "PictureChecks.h"
#include "PngPixels.h"
#include "TempFolder.h"
#include "WindowFixture.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneRunner.h"
#include "engine/core/Screen.h"
#include "engine/platform/desktop/DesktopLoop.h"
#include "engine/platform/desktop/DesktopServices.h"
#include "engine/platform/desktop/LocalRewardedVideoService.h"
#include "engine/platform/desktop/OverlayStack.h"
#include "engine/platform/desktop/RewardedVideoOverlay.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "engine/world/MeshRenderer.h"

using namespace engine;
using desktoptest::DesktopScene;
using desktoptest::PngPixels;

namespace {

// The PNG is read into memory before the folder goes out of scope. A failed loop is noted with
// EXPECT, because ASSERT can't be used in a function that returns a value.
PngPixels Picture(DesktopScene& s, DesktopWindow& window, DesktopServices& services,
                  const std::string& name) {
    desktoptest::TempFolder folder;
    DesktopRunOptions run;
    run.frames = 6;
    // A fixed step makes the six frames 0.1 s of game time, however slow the machine is.
    run.fixedFrameSeconds = 1 / 60.0f;
    run.screenshotPath = folder.File(name);
    EXPECT_EQ(RunDesktopLoop(*s.scene, window, services, run), 0);
    return PngPixels::Read(run.screenshotPath);
}

// Tests every second pixel both ways, with x1 and y1 left out, so a count is out of a quarter of
// the area: the 1280 x 30 strip has 640 * 15 = 9600 samples. The match is a plain function
// pointer, so a lambda given here can't capture anything.
int CountIn(const PngPixels& png, int x0, int y0, int x1, int y1, bool (*match)(Color)) {
    int n = 0;
    for (int y = y0; y < y1; y += 2)
        for (int x = x0; x < x1; x += 2) n += match(png.At(x, y));
    return n;
}

bool Sky(Color c) {
    return c.b > 0.75f && c.b > c.r + 0.1f;
}
bool RedBrick(Color c) {
    return c.r > c.g + 0.25f && c.r > c.b + 0.25f;
}
bool YellowBrick(Color c) {
    return c.r > 0.6f && c.g > 0.5f && c.b < c.g - 0.25f;
}
bool ButtonGreen(Color c) {
    return c.g > c.r + 0.25f && c.g > c.b + 0.15f && c.g < 0.85f;
}

// The centre of the button, in picture pixels counted from the top.
constexpr int kButtonX = 560;
// The rectangle counts y from the bottom and the picture from the top, hence the flip: a button at
// y 100 and 60 high would have its centre at 720 - 130 = 590.
constexpr int kButtonY =
    720 - static_cast<int>(DesktopScene::kButtonRect.y + DesktopScene::kButtonRect.height / 2);

}  // namespace

TEST(Picture, ShowsTheSkyTheWallAndTheMenuButton) {
    WB_OPEN_WINDOW_OR_SKIP(window);
    DesktopScene s;
    DesktopServices services({});
    PngPixels png = Picture(s, *window, services, "wb-desktop-picture.png");
    ASSERT_EQ(png.width, 1280);
    ASSERT_EQ(png.height, 720);
    EXPECT_GT(png.DistinctColours(), 200u);
    EXPECT_GT(CountIn(png, 0, 0, 1280, 30, Sky), 4000) << "sky along the top";
    EXPECT_GT(CountIn(png, 520, 250, 760, 370, RedBrick), 500) << "red bricks in the middle";
    EXPECT_GT(CountIn(png, 520, 250, 760, 370, YellowBrick), 500) << "yellow bricks in the middle";
    // Read at x 560, beside the label, which is looked for between 590 and 690.
    EXPECT_TRUE(ButtonGreen(png.At(kButtonX, kButtonY))) << "the menu's button";
    Color label = png.At(640, kButtonY + 2);
    // The box gives 50 * 15 = 750 samples. Letters are thin, so more than 20 white ones are
    // enough.
    EXPECT_GT(CountIn(png, 590, kButtonY - 15, 690, kButtonY + 15,
                      [](Color c) { return c.r > 0.9f && c.g > 0.9f; }),
              20)
        << "the button's white label; centre " << label.r << "," << label.g << "," << label.b;
}

TEST(Picture, WithoutACameraTheGameShowsItsBackgroundAndStillItsUi) {
    WB_OPEN_WINDOW_OR_SKIP(window);
    DesktopScene s;
    // Only the component is switched off; the rest of the scene stays, so the button below is
    // drawn without any help from this camera.
    s.Object("Camera").GetComponent<Camera>()->SetEnabled(false);
    DesktopServices services({});
    PngPixels png = Picture(s, *window, services, "wb-desktop-no-camera.png");
    Color top = png.At(640, 5);
    // The expected colour comes from a default Camera, not from the scene's disabled one.
    Color bg = Camera{}.backgroundColor;
    EXPECT_NEAR(top.r, bg.r, 0.02);
    EXPECT_NEAR(top.b, bg.b, 0.02);
    EXPECT_TRUE(ButtonGreen(png.At(kButtonX, kButtonY)));
}

TEST(Picture, ASmallerRenderSizeScalesToTheWindowAndTheUiKeepsItsLayout) {
    WB_OPEN_WINDOW_OR_SKIP(window);
    DesktopScene s;
    window->Attach(*s.scene);
    s.scene->screen().SetResolution(640, 360, true);  // as the start-up's rule would
    DesktopServices services({});
    PngPixels png = Picture(s, *window, services, "wb-desktop-small.png");
    // The picture keeps the window's size although the game renders at 640 x 360, so the boxes and
    // the button's place are those of the full-size test.
    ASSERT_EQ(png.width, 1280);
    EXPECT_GT(CountIn(png, 0, 0, 1280, 30, Sky), 4000);
    EXPECT_GT(CountIn(png, 520, 250, 760, 370, RedBrick), 500);
    EXPECT_TRUE(ButtonGreen(png.At(kButtonX, kButtonY)));
}

TEST(Picture, AnOpenVideoCoversTheGame) {
    WB_OPEN_WINDOW_OR_SKIP(window);
    DesktopScene s;
    DesktopServices services({});
    std::shared_ptr<RewardedVideo> video;
    // The video arrives through the callback, and Tick() below gives the services the chance to
    // deliver it. The local pointer then keeps the video alive while the picture is taken.
    services.ads().Load("unit", [&](std::shared_ptr<RewardedVideo> v, auto) { video = v; });
    services.Tick(0);
    ASSERT_TRUE(video);
    video->Show([](const VideoReward&) {});
    PngPixels png = Picture(s, *window, services, "wb-desktop-video.png");
    EXPECT_EQ(CountIn(png, 0, 0, 1280, 30, Sky), 0) << "the overlay's shade covers the sky";
    EXPECT_FALSE(ButtonGreen(png.At(kButtonX, kButtonY)));
    EXPECT_TRUE(services.ads().overlay().open()) << "six frames of a five-second video";
}

TEST(Picture, EveryBrickOfTheWallIsWhereTheCameraSeesItInItsOwnColour) {
    WB_OPEN_WINDOW_OR_SKIP(window);
    DesktopScene s;
    DesktopServices services({});
    PngPixels png = Picture(s, *window, services, "wb-desktop-bricks.png");
    // The bricks are projected with the camera as the run left it, so nothing may move between the
    // picture and this loop.
    const Camera& camera = *s.Object("Camera").GetComponent<Camera>();
    int seen = 0, right = 0;
    for (const Transform* brick : s.Object("lvl1").transform().children()) {
        std::optional<Vector2> at =
            desktoptest::ProjectToPicture(camera, brick->position(), png.width, png.height);
        // One brick out of view ends the test here, so the share below is always taken over the
        // whole wall.
        ASSERT_TRUE(at) << brick->gameObject().name();
        ++seen;
        const Material* m = brick->gameObject().GetComponent<MeshRenderer>()->material;
        right += desktoptest::ShowsColour(png.At(static_cast<int>(at->x), static_cast<int>(at->y)), m->color);
    }
    EXPECT_EQ(seen, 100);
    EXPECT_GE(right, 95) << "bricks drawn in their place and colour (the z mirror, the projection)";
}

TEST(Picture, WallsOutOfViewCostNothingAndAWallIsOneDrawCall) {
    WB_OPEN_WINDOW_OR_SKIP(window);
    DesktopScene s;
    DesktopServices services({});
    Picture(s, *window, services, "wb-desktop-stats.png");
    const FrameStats& stats = window->lastFrame();
    // 101 is the 100 bricks and the ground. With at most five draw calls, the bricks can't have
    // had one each.
    EXPECT_EQ(stats.meshesDrawn, 101) << "the ground and the wall in view; the parked wall is left out";
    EXPECT_LE(stats.drawCalls, 5) << "shadows, meshes, sky and particles, a call each";
    EXPECT_GT(stats.particles, 0);
}

TEST(Picture, TheFontAtlasGrowsOnlyWhenATextBringsANewCharacter) {
    WB_OPEN_WINDOW_OR_SKIP(window);
    DesktopScene s;
    window->Attach(*s.scene);
    // One frame by hand, in the loop's order of input, game, render and present. It returns the
    // running total of atlas builds, so the checks compare totals with the first frame's.
    auto frame = [&] {
        window->PollInput(*s.scene);
        engine::SceneRunner(*s.scene).Frame(1 / 60.0f);
        window->Render(*s.scene);
        window->Present();
        return window->lastFrame().fontAtlasBuilds;
    };
    const int first = frame();
    EXPECT_EQ(frame(), first);
    Text& title = *s.Object("Title").GetComponent<Text>();
    title.text = "Стена 벽";  // characters it has drawn already
    EXPECT_EQ(frame(), first);
    title.text = "猫";
    EXPECT_EQ(frame(), first + 1);
    // The same text again must not build the atlas again: the new character is in it by now.
    EXPECT_EQ(frame(), first + 1);
}
