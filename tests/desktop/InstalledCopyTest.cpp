// An installed copy, moved with its whole prefix to another place, finds its scene data, its fonts
// and its window module from where it runs: nothing of the build tree nor of the first prefix.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>

#include "PngPixels.h"
#include "support/Program.h"

namespace fs = std::filesystem;

namespace {

TEST(InstalledCopy, MovedToAnotherPrefixItPlaysWithItsOwnDataAndWindow) {
    TempDir folder;
    const fs::path first = fs::path(folder.path()) / "first", moved = fs::path(folder.path()) / "moved";
    const std::string install = std::string("\"") + WB_CMAKE_COMMAND + "\" --install \"" + WB_BINARY_DIR +
                                "\" --prefix \"" + first.string() + "\" >/dev/null";
    ASSERT_EQ(std::system(install.c_str()), 0) << install;
    fs::rename(first, moved);
    const std::string program = (moved / "bin" / "wallbreaker").string();
    ASSERT_TRUE(fs::exists(moved / "share" / "wallbreaker" / "scene.json"));
    ASSERT_TRUE(fs::exists(moved / "lib" / "wallbreaker" / "wallbreaker-window.so"));

    const ProgramResult headless =
        RunProgramAt(program, {"--headless", "--frames", "3", "--data-dir", ":memory:"});
    EXPECT_EQ(headless.exitCode, 0) << headless.err;
    const ProgramResult walls = RunProgramAt(program, {"walls"});
    EXPECT_EQ(walls.exitCode, 0) << walls.err;
    EXPECT_NE(walls.out.find("lvl1 "), std::string::npos) << walls.out;

    // The window needs a display; without one, the module was still found and accepted.
    const ProgramResult window = RunProgramAt(
        program, {"--data-dir", ":memory:", "--screenshot", folder.File("menu.png"), "--frames", "3"});
    for (const char* refusal : {"is neither in", "is not the window module", "does not load", "FONTS:"})
        EXPECT_EQ(window.err.find(refusal), std::string::npos) << window.err;
    if (std::getenv("DISPLAY")) {
        EXPECT_EQ(window.exitCode, 0) << window.err;
        EXPECT_GT(desktoptest::PngPixels::Read(folder.File("menu.png")).DistinctColours(), 100u);
    }
}

}  // namespace
