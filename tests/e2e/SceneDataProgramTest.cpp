// Scene data that loads but that the game cannot be played with is malformed like any other.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "app/GameSession.h"
#include "support/Program.h"

namespace {

// A file that cannot be opened gives an empty string, which Replace then reports as text not
// found.
std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Changes the first occurrence only. ASSERT leaves just this helper, with the file untouched, so
// the calling test still goes on to run the program.
void Replace(const std::string& path, const std::string& from, const std::string& to) {
    std::string text = ReadText(path);
    const auto at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
    std::ofstream(path, std::ios::trunc) << text;
}

struct Unplayable {
    std::string name;
    // Damages the test's own copy of the assets; it runs after the copy and before the program
    // starts.
    std::function<void(const TempDir& assets)> spoil;
    std::string file;  // the file the line names, in the assets folder
    std::string what;  // what the line says after the position
};

void PrintTo(const Unplayable& u, std::ostream* out) {
    *out << u.name;
}

class UnplayableScene : public testing::TestWithParam<Unplayable> {};

TEST_P(UnplayableScene, StopsWithOneLineNamingTheFileAndWhatIsMissing) {
    TempDir assets;
    SessionOptions shipped;
    shipped.dataDir = ":memory:";
    // This session is built only to learn where the shipped assets are. Working on a copy keeps
    // the damage away from the shipped files and from the other rows.
    std::filesystem::copy(GameSession(shipped, false).options().assetsDir, assets.path(),
                          std::filesystem::copy_options::recursive);
    GetParam().spoil(assets);
    ProgramResult r = RunProgram({"--headless", "--assets", assets.path(), "--data-dir", ":memory:"});
    EXPECT_EQ(r.exitCode, 2) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    const std::string file = assets.path() + GetParam().file + ":";
    // Searching backwards from position 0 matches only at the very start. It has to be an ASSERT,
    // because the substr below throws when the message is shorter than the path.
    ASSERT_EQ(r.err.rfind(file, 0), 0u) << r.err;
    std::istringstream position(r.err.substr(file.size()));
    int line = 0, column = 0;
    char colon = 0;
    EXPECT_TRUE(position >> line >> colon >> column && colon == ':' && line > 0 && column > 0) << r.err;
    EXPECT_NE(r.err.find(": " + GetParam().what), std::string::npos) << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, UnplayableScene,
    testing::Values(
        Unplayable{"EmptyScene",
                   [](const TempDir& a) { std::ofstream(a.File("scene.json"), std::ios::trunc) << "{}"; },
                   "/scene.json", "the scene has no objects at all"},
        Unplayable{"NoMenuFile",
                   [](const TempDir& a) { Replace(a.File("scene.json"), "\"ui/menu.json\",", ""); },
                   "/scene.json", "the scene has no object 'Canvas' (the main menu)"},
        Unplayable{"NoWall",
                   [](const TempDir& a) { Replace(a.File("scene.json"), "\"walls/lvl37.json\",", ""); },
                   "/scene.json", "the scene has no object 'lvl37' (wall 37 of 100)"},
        Unplayable{
            "ButtonWithoutItsHandler",
            [](const TempDir& a) {
                // One dropped letter leaves valid JSON, so the file still parses and only the
                // search for the handler can fail.
                Replace(a.File("ui/menu.json"), "\"Menu.OnMoreClick\"", "\"Menu.OnMoreClik\"");
            },
            "/ui/menu.json",
            "object 'Canvas/ButtonMore', component 'Button', field 'onClick': no component has the handler "
            "'Menu.OnMoreClik'"}),
    [](const testing::TestParamInfo<Unplayable>& info) { return info.param.name; });

}  // namespace
