// The game in a window wider than its 16:9 interface: the world fills the window, the interface
// stays inside its rectangle, and what waits parked beside it (the banners) is not seen.
#include <gtest/gtest.h>

#include <cmath>

#include "WindowFixture.h"
#include "WindowedGame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasVisibility.h"

namespace {

// How many sampled pixels of the columns [from, to) differ between the two pictures. The one world
// is drawn once straight into the window and once into the picture the window keeps, whose
// blending may round the last bit the other way: a step of 2/255 is no interface.
int Differing(const desktoptest::PngPixels& a, const desktoptest::PngPixels& b, int from, int to) {
    constexpr float kRounding = 2.5f / 255;
    int differing = 0;
    for (int y = 0; y < a.height; y += 4)
        for (int x = from; x < to; x += 4) {
            engine::Color p = a.At(x, y), q = b.At(x, y);
            differing += std::fabs(p.r - q.r) > kRounding || std::fabs(p.g - q.g) > kRounding ||
                         std::fabs(p.b - q.b) > kRounding;
        }
    return differing;
}

}  // namespace

TEST(WideWindow, NothingOfTheInterfaceIsDrawnBesideItsRectangle) {
    // 1280 x 400: the interface is 711 x 400 pixels in the middle, with bars of 284 on each side.
    WB_OPEN_WINDOW_OR_SKIP(window, 1280, 400);
    desktoptest::WindowedGame windowed(*window);
    windowed.Play("tap ButtonPlay");
    engine::Scene& scene = windowed.scene();
    window->PollInput(scene);
    desktoptest::PngPixels game = desktoptest::Picture(*window, scene);

    // The same moment with every canvas off: the world alone.
    for (const auto& o : scene.objects())
        if (auto* canvas = o->GetComponent<engine::Canvas>()) engine::SetCanvasShown(*canvas, false);
    desktoptest::PngPixels world = desktoptest::Picture(*window, scene);

    const int bar = (1280 - 1280 * 400 / 720) / 2;
    EXPECT_EQ(Differing(game, world, 0, bar - 1), 0) << "the left bar shows the world only";
    EXPECT_EQ(Differing(game, world, 1280 - bar + 1, 1280), 0) << "the right bar shows the world only";
    EXPECT_GT(Differing(game, world, bar + 1, 1280 - bar - 1), 0)
        << "the interface is drawn in its rectangle";
}

// A dialog's shade darkens the whole window, the bars beside or above the interface too, or the
// world would show around the dialog.
TEST(WideWindow, ADialogsShadeCoversTheWholeWindow) {
    struct Size {
        int width, height;
    };
    for (Size size : {Size{1280, 400}, Size{720, 720}}) {
        WB_OPEN_WINDOW_OR_SKIP(window, size.width, size.height);
        desktoptest::WindowedGame windowed(*window);
        windowed.Play("tap ButtonMore");
        engine::Scene& scene = windowed.scene();
        window->PollInput(scene);
        desktoptest::PngPixels shown = desktoptest::Picture(*window, scene);
        // The backdrop's border as it shows inside the interface, by its edge and off the panel.
        const bool wide = size.width * 9 > size.height * 16;
        const engine::Color inside = wide ? shown.At(size.width / 2, 8) : shown.At(8, size.height / 2);
        for (auto [x, y] : {std::pair{4, 4}, std::pair{size.width - 5, size.height / 2},
                            std::pair{size.width / 2, size.height - 5}, std::pair{4, size.height - 5}}) {
            const engine::Color c = shown.At(x, y);
            EXPECT_NEAR(c.r, inside.r, 0.02f) << size.width << "x" << size.height << " at " << x << "," << y;
            EXPECT_NEAR(c.g, inside.g, 0.02f) << x << "," << y;
            EXPECT_NEAR(c.b, inside.b, 0.02f) << x << "," << y;
        }
    }
}
