#include <gtest/gtest.h>

#include "DesktopScene.h"
#include "PngPixels.h"
#include "WindowFixture.h"
#include "engine/platform/desktop/DesktopLoop.h"
#include "engine/platform/desktop/DesktopServices.h"

using namespace engine;
using desktoptest::DesktopScene;
using desktoptest::PngPixels;

namespace {

PngPixels Picture(DesktopScene& s, DesktopWindow& window, const std::string& name, int frames = 6) {
    DesktopServices services({});
    DesktopRunOptions run;
    run.frames = frames;
    run.fixedFrameSeconds = 1 / 60.0f;
    run.screenshotPath = desktoptest::TempPath(name);
    EXPECT_EQ(RunDesktopLoop(*s.scene, window, services, run), 0);
    return PngPixels::Read(run.screenshotPath);
}

}  // namespace

TEST(Picture, ShowsSkyWallAndMenu) {
    WB_OPEN_WINDOW_OR_SKIP(window);
    DesktopScene s;
    PngPixels png = Picture(s, *window, "wb-desktop-picture.png");
    ASSERT_EQ(png.width, 1280);
    ASSERT_EQ(png.height, 720);
    EXPECT_GT(png.DistinctColours(), 200u);
}
