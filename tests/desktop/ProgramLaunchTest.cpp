// Launches of the real program in a window, one after the other, as a player starts the game
// day after day.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <set>

#include "support/Program.h"

namespace {

bool HaveDisplay() {
    const char* display = std::getenv("DISPLAY");
    return display && *display;
}

// The random level the play button draws in a window launched on `data`, as `show` reports it.
int RandomLevelDrawn(const TempDir& data, const std::vector<std::string>& extra = {}) {
    std::ofstream(data.File("script.txt")) << "tap ButtonTypeRandom\ntap ButtonPlay\nshow\n";
    std::vector<std::string> args = {"--data-dir", data.path(), "--session", data.File("script.txt"),
                                     "--frames",   "1"};
    args.insert(args.end(), extra.begin(), extra.end());
    ProgramResult r = RunProgram(args);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    nlohmann::json shown = nlohmann::json::parse(r.out, nullptr, false);
    if (!shown.is_object()) {
        ADD_FAILURE() << "no show line: " << r.out;
        return 0;
    }
    return shown["prefs"].value("gwk_currentLvlRandom", 0);
}

// A fresh player's random draws, claims and wheel spins differ from launch to launch; a given
// seed still gives the same game.
TEST(ProgramLaunch, EachLaunchOfTheWindowPlaysAnotherGameUnlessASeedIsGiven) {
    if (!HaveDisplay()) GTEST_SKIP() << "no display (CTest runs this suite under Xvfb)";
    std::set<int> drawn, seeded;
    for (int launch = 0; launch < 4; ++launch) {
        TempDir data;
        // Nearly every level is open to the draw: four launches alike would be one chance in a million.
        ASSERT_EQ(RunProgram({"prefs", "--data-dir", data.path(), "--set", "gwk_maxLvlStg1=95"}).exitCode, 0);
        drawn.insert(RandomLevelDrawn(data));
        TempDir again;
        ASSERT_EQ(RunProgram({"prefs", "--data-dir", again.path(), "--set", "gwk_maxLvlStg1=95"}).exitCode,
                  0);
        seeded.insert(RandomLevelDrawn(again, {"--seed", "7"}));
    }
    EXPECT_GT(drawn.size(), 1u);
    EXPECT_EQ(seeded.size(), 1u);
}

}  // namespace
