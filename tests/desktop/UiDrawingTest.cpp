#include <gtest/gtest.h>

#include "DesktopScene.h"
#include "PngPixels.h"
#include "TempFolder.h"
#include "WindowFixture.h"
#include "engine/platform/desktop/DesktopLoop.h"
#include "engine/platform/desktop/DesktopServices.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

constexpr Color kProbe{1, 0, 1, 1};

// A plain image of the probe colour, `size` reference pixels about `centre`.
Image& Probe(Scene& scene, const std::string& name, GameObject& parent, Vector2 centre, Vector2 size) {
    GameObject& o = scene.CreateObject(name, &parent);
    o.transform().SetLocalPosition({centre.x, centre.y, 0});
    auto& rect = o.AddComponent<RectTransform>();
    rect.width = size.x;
    rect.height = size.y;
    Image& image = o.AddComponent<Image>();
    image.color = kProbe;
    return image;
}

bool IsProbe(Color c) {
    return c.r > 0.95f && c.g < 0.05f && c.b > 0.95f;
}

// The picture of the last of `frames` frames of the scene in the window.
desktoptest::PngPixels LastFrame(Scene& scene, DesktopWindow& window, int frames) {
    DesktopServices services({});
    desktoptest::TempFolder folder;
    DesktopRunOptions run;
    run.frames = frames;
    run.screenshotPath = folder.File("ui.png");
    EXPECT_EQ(RunDesktopLoop(scene, window, services, run), 0);
    return desktoptest::PngPixels::Read(run.screenshotPath);
}

// Makes its own object a canvas in its second frame, when the interface has been drawn once
// and no object has been made since.
class LateCanvas final : public Component {
public:
    void Update() override {
        if (++frames_ == 2) gameObject().AddComponent<Canvas>().sortOrder = 5;
    }

private:
    int frames_ = 0;
};

}  // namespace

// On a 1280 x 720 window one reference pixel is one pixel: reference (x, y) about the centre is
// the pixel (640 + x, 360 - y) counted from the top.
TEST(UiDrawing, MasksClipFillsGrowFromTheLeftAndTurnsTurn) {
    WB_OPEN_WINDOW_OR_SKIP(window);
    desktoptest::DesktopScene s;
    Scene& scene = *s.scene;
    GameObject& canvas = scene.CreateObject("Probes");
    canvas.AddComponent<Canvas>().sortOrder = 5;

    GameObject& viewport = scene.CreateObject("Viewport", &canvas);
    viewport.transform().SetLocalPosition({400, 150, 0});
    auto& port = viewport.AddComponent<RectTransform>();
    port.width = port.height = 100;
    viewport.AddComponent<RectMask>();
    Probe(scene, "Content", viewport, {0, 0}, {300, 100});
    Probe(scene, "Half", canvas, {400, -50}, {200, 40}).fillAmount = 0.5f;
    Probe(scene, "Turned", canvas, {400, -200}, {200, 20}).transform().SetLocalEulerAngles({0, 0, 90});

    auto png = LastFrame(scene, *window, 2);

    EXPECT_TRUE(IsProbe(png.At(1040, 210))) << "inside the mask";
    EXPECT_FALSE(IsProbe(png.At(1040 + 120, 210))) << "the content beyond the mask is clipped";
    EXPECT_TRUE(IsProbe(png.At(960, 410))) << "the filled left half";
    EXPECT_FALSE(IsProbe(png.At(1120, 410))) << "the empty right half";
    EXPECT_TRUE(IsProbe(png.At(1040, 560 + 80))) << "turned upright";
    EXPECT_FALSE(IsProbe(png.At(1040 + 80, 560)));
}

TEST(UiDrawing, AnObjectMadeACanvasLaterIsDrawnFromThatFrameOn) {
    WB_OPEN_WINDOW_OR_SKIP(window);
    desktoptest::DesktopScene s;
    Scene& scene = *s.scene;
    GameObject& late = scene.CreateObject("Late");
    late.AddComponent<LateCanvas>();
    Probe(scene, "LateProbe", late, {400, 150}, {100, 100});

    EXPECT_TRUE(IsProbe(LastFrame(scene, *window, 3).At(1040, 210)));
}
