// The icon the game draws for its window, its menu entry and the web page: the same drawing at every
// size, written by `wallbreaker icon` as the file asked for.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "PngPixels.h"
#include "app/GameIcon.h"
#include "support/Program.h"

namespace {

using desktoptest::PngPixels;

// The pixel under a point of the unit square.
engine::Color At(const PngPixels& png, float x, float y) {
    return png.At(static_cast<int>(x * png.width), static_cast<int>(y * png.height));
}

TEST(GameIcon, EverySizeShowsTheWallAndTheBallOnATileWithClearCorners) {
    for (int side : {48, 64, 192, 512}) {
        const PngPixels icon{side, side, DrawGameIcon(side)};
        SCOPED_TRACE(side);
        EXPECT_EQ(At(icon, 0, 0).a, 0) << "a corner";
        EXPECT_EQ(At(icon, 0.99f, 0.99f).a, 0) << "the opposite corner";
        const engine::Color sky = At(icon, 0.5f, 0.12f), brick = At(icon, 0.3f, 0.48f),
                            foot = At(icon, 0.2f, 0.6f), ball = At(icon, 0.66f, 0.75f);
        for (const engine::Color& c : {sky, brick, foot, ball}) EXPECT_EQ(c.a, 1);
        EXPECT_GT(sky.b, 0.75f) << "a light sky";
        EXPECT_GT(brick.r, brick.g + 0.3f) << "a red brick";
        EXPECT_GT(foot.g, foot.r + 0.2f) << "a teal foot course";
        EXPECT_LT(ball.r + ball.g + ball.b, 0.75f) << "the dark ball";
    }
}

TEST(GameIcon, TheScalableDrawingUsesOnlyTheGradientsItDefines) {
    const std::string svg = GameIconSvg();
    ASSERT_TRUE(svg.starts_with("<svg ")) << svg;
    // Every name that follows `opening` up to `closing`.
    auto names = [&svg](const std::string& opening, char closing) {
        std::set<std::string> found;
        for (std::size_t at = svg.find(opening); at != std::string::npos; at = svg.find(opening, at + 1)) {
            const std::size_t start = at + opening.size();
            found.insert(svg.substr(start, svg.find(closing, start) - start));
        }
        return found;
    };
    const std::set<std::string> defined = names("id=\"", '"'), used = names("url(#", ')');
    EXPECT_EQ(used.size(), defined.size()) << svg;
    for (const std::string& name : used) EXPECT_TRUE(defined.count(name)) << name;
    EXPECT_NE(svg.find("<circle"), std::string::npos) << "the ball";
}

TEST(GameIcon, TheProgramWritesTheDrawingAsTheFileAsks) {
    TempDir folder;
    for (int side : {16, 192}) {
        const ProgramResult r = RunProgram({"icon", "--size", std::to_string(side), folder.File("icon.png")});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const PngPixels png = PngPixels::Read(folder.File("icon.png"));
        EXPECT_EQ(png.width, side);
        EXPECT_EQ(png.rgba, DrawGameIcon(side)) << side;
    }
    ASSERT_EQ(RunProgram({"icon", folder.File("icon.svg")}).exitCode, 0);
    std::ifstream svg(folder.File("icon.svg"));
    std::stringstream text;
    text << svg.rdbuf();
    EXPECT_EQ(text.str(), GameIconSvg());

    EXPECT_EQ(RunProgram({"icon", "--size", "8", folder.File("small.png")}).exitCode, 2);
    const ProgramResult nowhere = RunProgram({"icon", folder.File("missing/icon.png")});
    EXPECT_EQ(nowhere.exitCode, 1);
    EXPECT_NE(nowhere.err.find("cannot write the icon"), std::string::npos) << nowhere.err;
}

}  // namespace
