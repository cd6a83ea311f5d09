// The command line as a player or a tester meets it: the options every command takes, numbers
// read as they are written, scripts that cannot swallow the machine, prefs that change all or
// nothing, and where the data goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "support/Program.h"

namespace {

// A file that cannot be opened reads as an empty string, so a missing log fails the caller's
// search for its text instead of stopping the test.
std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(CommandLine, EveryCommandTakesTheSharedOptions) {
    TempDir data;
    const std::vector<std::vector<std::string>> commands = {
        {"walls", "--assets", WB_ASSETS_DIR, "--lang", "German"},
        {"prefs", "--lang", "German", "--seed", "3", "--date", "2026-05-01", "--ads", "fail"},
        {"run", "--assets", WB_ASSETS_DIR, "--signin", "fail"},
        {"solve", "--levels", "1", "--grid", "2", "--jobs", "1", "--data-dir", ":memory:", "--lang",
         "German"},
        {"icon", "--size", "032", "--seed", "5", data.File("icon.png")},
    };
    for (std::vector<std::string> args : commands) {
        // The solve list brings its own --data-dir and keeps it; the other four get the temporary
        // folder, so no command falls back on the default data folder of whoever runs the tests.
        // The loop takes each list by value because arguments are added to it here.
        if (std::find(args.begin(), args.end(), "--data-dir") == args.end())
            args.insert(args.end(), {"--data-dir", data.path()});
        ProgramResult r = RunProgram(args);
        EXPECT_EQ(r.exitCode, 0) << args.front() << ": " << r.err;
    }
}

TEST(CommandLine, HelpTellsTheStepsTheKeysTheDataFolderAndTheExitCodes) {
    ProgramResult r = RunProgram({"--help"});
    EXPECT_EQ(r.exitCode, 0);
    for (const char* said :
         {"tap NAME", "drag DX DY [FRAMES]", "hold DX DY [FRAMES]", "lift", "back", "wait SECONDS",
          "frames N", "show", "Escape", "F11", "Alt+Enter", "wheel",
          "$XDG_DATA_HOME/Graniteworks/WallBreaker", "Exit codes: 0", "1 the answer", "2 bad input"})
        EXPECT_NE(r.out.find(said), std::string::npos) << said << " in:\n" << r.out;
}

// "010" is ten, as a player means it, not eight.
TEST(CommandLine, NumbersAreReadAsDecimal) {
    ProgramResult r = RunProgram({"run", "--level", "010", "--drag-frames", "030", "--data-dir", ":memory:"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The comma ends the number in the text looked for, so level 100 would not pass for level 10.
    EXPECT_NE(r.out.find("\"level\":10,"), std::string::npos) << r.out;
    // This seed is 2^64 - 1, the largest value of an unsigned 64-bit number. One more is refused,
    // as a case of HostileNumbers checks.
    ProgramResult seed =
        RunProgram({"--headless", "--seed", "18446744073709551615", "--data-dir", ":memory:"});
    EXPECT_EQ(seed.exitCode, 0) << seed.err;
}

TEST(CommandLine, AFolderOrADeviceIsNoScriptAndNoScriptGrowsWithoutBound) {
    TempDir dir;
    struct Case {
        std::string script;
        const char* named;
    };
    // Read as files, /dev/null would be an empty script and /dev/zero would never end, so each has
    // to be refused for what it is, before its content counts.
    for (const Case& c :
         {Case{dir.path(), "is a folder, not a script"}, Case{"/dev/null", "is a device, not a script"},
          Case{"/dev/zero", "is a device, not a script"}}) {
        ProgramResult r = RunProgram({"session", c.script, "--data-dir", ":memory:"});
        EXPECT_EQ(r.exitCode, 2) << c.script;
        EXPECT_EQ(r.err, "session: " + c.script + " " + c.named + "\n");
    }
    // Endless bytes on standard input end at the first line's limit.
    ProgramResult piped =
        RunProgram({"session", "/dev/stdin", "--data-dir", ":memory:"}, std::string(1 << 16, '\0'));
    // The 65536 zero bytes hold no line break and are sixteen times the limit of one line, so the
    // error cannot wait for the end of the line.
    EXPECT_EQ(piped.exitCode, 2);
    EXPECT_EQ(piped.err, "session: line 1: longer than 4096 bytes\n");
    // Many short lines end at the script's limit.
    std::string endless;
    while (endless.size() <= (1u << 20)) endless += "# a comment that is never a step\n";
    // Each line is 33 bytes, so the loop above stops at 31776 lines, or 1048608 bytes, the first
    // total over 1048576. The lines are short comments, so neither the line limit nor an unknown
    // step can be what stops this script.
    ProgramResult longScript = RunProgram({"session", "/dev/stdin", "--data-dir", ":memory:"}, endless);
    EXPECT_EQ(longScript.exitCode, 2);
    EXPECT_NE(longScript.err.find("the script is longer than 1048576 bytes"), std::string::npos)
        << longScript.err;
}

TEST(CommandLine, PrefsChecksEveryPairBeforeWritingAny) {
    TempDir data;
    // A first start fills the folder, so the listings compared below show the values of a started
    // game.
    ASSERT_EQ(RunProgram({"--headless", "--data-dir", data.path()}).exitCode, 0);
    const std::string before = RunProgram({"prefs", "--data-dir", data.path()}).out;
    // The order of the pairs matters: the good one comes first, so a program that wrote them one
    // by one would already have stored 990 coins when it refused 'lots', and the last listing
    // would differ from the first.
    ProgramResult r = RunProgram(
        {"prefs", "--data-dir", data.path(), "--set", "gwk_currentCoins=990", "--set", "gwk_maxStg=lots"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err, "prefs: gwk_maxStg takes an integer, got 'lots'\n");
    EXPECT_EQ(RunProgram({"prefs", "--data-dir", data.path()}).out, before);
}

TEST(CommandLine, WhatPrefsMovesAsideIsInTheLog) {
    TempDir data;
    // The unnamed stream closes at the end of this statement, so all 4096 bytes are in the file
    // before the program starts.
    std::ofstream(data.File("progress.db"), std::ios::binary) << std::string(4096, 'x');
    ProgramResult r = RunProgram({"prefs", "--data-dir", data.path()});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    const std::string log = Slurp(data.File("wallbreaker.log"));
    // The name looked for ends in a dot because the file moved aside gets a further ending, which
    // the test leaves open.
    EXPECT_NE(log.find("moved it to " + data.File("progress.db.")), std::string::npos) << log;
}

// The XDG rules: a relative XDG_DATA_HOME is ignored for HOME's ~/.local/share.
TEST(CommandLine, ARelativeDataHomeIsIgnored) {
    TempDir home;
    const std::filesystem::path relative = "wb-relative-data-home";
    // A folder left in the working directory by an earlier run would fail the check below that
    // none was made.
    std::filesystem::remove_all(relative);
    setenv("XDG_DATA_HOME", relative.c_str(), 1);
    setenv("HOME", home.path().c_str(), 1);
    // Without --data-dir the program has to work out its folder from the environment, which it
    // takes over from this test.
    ProgramResult r = RunProgram({"--headless"});
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_FALSE(std::filesystem::exists(relative));
    EXPECT_TRUE(std::filesystem::exists(home.File(".local/share/Graniteworks/WallBreaker/progress.db")));
    std::filesystem::remove_all(relative);
}

// The window has nowhere to show without a display: it says so instead of playing unseen.
TEST(CommandLine, NoDisplayIsOneLineAndExitCode2) {
    // The pointer from getenv may not outlive a change to the environment, so the value is copied
    // before unsetenv. An unset DISPLAY is kept as an empty string and is not set again
    // afterwards.
    const char* display = std::getenv("DISPLAY");
    const std::string kept = display ? display : "";
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    ProgramResult r = RunProgram({"--data-dir", ":memory:", "--frames", "1"});
    if (!kept.empty()) setenv("DISPLAY", kept.c_str(), 1);
    EXPECT_EQ(r.exitCode, 2) << r.err;
    EXPECT_NE(r.err.find("wallbreaker: cannot open the window: no display was found"), std::string::npos)
        << r.err;
}

}  // namespace
