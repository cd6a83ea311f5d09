// A world that stands still is not drawn again, and what a frame that drew nothing shows is
// still the game as it is.
#include <gtest/gtest.h>

#include "DesktopScene.h"
#include "PngPixels.h"
#include "TempFolder.h"
#include "WindowFixture.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneRunner.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/ParticleSystem.h"

using namespace engine;
using desktoptest::DesktopScene;

namespace {

struct StillScene {
    DesktopScene s;
    DesktopWindow& window;
    explicit StillScene(DesktopWindow& w) : window(w) {
        s.Object("Fire").GetComponent<ParticleSystem>()->SetEnabled(false);
        window.Attach(*s.scene);
    }
    const FrameStats& Frame() {
        window.PollInput(*s.scene);
        SceneRunner(*s.scene).Frame(1 / 60.0f);
        window.Render(*s.scene);
        window.Present();
        return window.lastFrame();
    }
    desktoptest::PngPixels Picture() {
        desktoptest::TempFolder folder;
        window.PollInput(*s.scene);
        SceneRunner(*s.scene).Frame(1 / 60.0f);
        window.Render(*s.scene);
        EXPECT_TRUE(window.SaveScreenshot(folder.File("still.png")));
        window.Present();
        return desktoptest::PngPixels::Read(folder.File("still.png"));
    }
    // The same moment drawn whole: a camera that turns away and back has the world drawn again.
    desktoptest::PngPixels WholePicture() {
        Transform& camera = s.Object("Camera").transform();
        const Vector3 at = camera.position();
        camera.SetPosition(at + Vector3{0, 3, 0});
        Frame();
        camera.SetPosition(at);
        desktoptest::PngPixels whole = Picture();
        EXPECT_TRUE(window.lastFrame().worldDrawn);
        return whole;
    }
};

int Differing(const desktoptest::PngPixels& a, const desktoptest::PngPixels& b) {
    int n = 0;
    for (int y = 0; y < a.height; y += 3)
        for (int x = 0; x < a.width; x += 3) {
            Color p = a.At(x, y), q = b.At(x, y);
            n += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 4.0f / 255;
        }
    return n;
}

}  // namespace

TEST(Redraw, AStillWorldIsDrawnOnceAndOnlyWhatMovedRedrawsTheShadowMap) {
    WB_OPEN_WINDOW_OR_SKIP(window);
    StillScene still(*window);
    EXPECT_TRUE(still.Frame().worldDrawn);
    still.Frame();
    const FrameStats& idle = still.Frame();
    EXPECT_FALSE(idle.worldDrawn);
    EXPECT_FALSE(idle.shadowDrawn);
    EXPECT_EQ(idle.drawCalls, 0);
    EXPECT_EQ(idle.meshesDrawn, 101) << "what is in view is still counted";

    Transform& brick = *still.s.Object("lvl1").transform().children().front();
    brick.SetPosition(brick.position() + Vector3{0, 0.5f, 0});
    const FrameStats& moved = still.Frame();
    EXPECT_TRUE(moved.worldDrawn);
    EXPECT_TRUE(moved.shadowDrawn);
    EXPECT_FALSE(still.Frame().worldDrawn);
}

TEST(Redraw, AFrameThatDrewLessShowsWhatAWholeDrawingShows) {
    WB_OPEN_WINDOW_OR_SKIP(window);
    StillScene still(*window);
    still.Frame();
    Text& title = *still.s.Object("Title").GetComponent<Text>();
    title.text = "WALL";
    still.Frame();
    // Only the title changes: the frame draws it over the kept world, and the next draws nothing.
    title.text = "BREAK";
    desktoptest::PngPixels partly = still.Picture();
    desktoptest::PngPixels nothing = still.Picture();

    desktoptest::PngPixels whole = still.WholePicture();
    // A pixel or two where the kept picture's blending rounds the other way; a part left undrawn
    // or drawn twice would be hundreds.
    EXPECT_LE(Differing(partly, whole), 2);
    EXPECT_LE(Differing(nothing, whole), 2);
}

TEST(Redraw, APulsingShapeDrawsTheRimItGrewByAndStillShowsWhatAWholeDrawingShows) {
    WB_OPEN_WINDOW_OR_SKIP(window);
    StillScene still(*window);
    // A translucent rounded rectangle over the world, as the menu's pulse behind its play button.
    Sprite glow;
    glow.name = "Glow";
    glow.color = {1, 1, 1, 0.3f};
    glow.cornerRadius = 14;
    still.s.scene->resources().Add(glow);
    GameObject& pulse = still.s.scene->CreateObject("Pulse", &still.s.Object("Menu"));
    auto& rect = pulse.AddComponent<RectTransform>();
    rect.width = 420;
    rect.height = 176;
    pulse.AddComponent<Image>().sprite = still.s.scene->resources().FindSprite("Glow");
    pulse.transform().SetLocalScale({0.9f, 0.9f, 1});
    still.Frame();
    still.Frame();
    // The first frame that draws less keeps the world's picture for the ones after it.
    pulse.transform().SetLocalScale({0.92f, 0.92f, 1});
    still.Frame();
    pulse.transform().SetLocalScale({0.94f, 0.94f, 1});
    desktoptest::PngPixels partly = still.Picture();
    const FrameStats& grown = window->lastFrame();
    EXPECT_FALSE(grown.worldDrawn);
    // Its four sides; the rectangle it grew to is more than ten times as much.
    EXPECT_GT(grown.partPixels, 0);
    EXPECT_LT(grown.partPixels, 420 * 176 / 4);
    EXPECT_LE(Differing(partly, still.WholePicture()), 2);
}
