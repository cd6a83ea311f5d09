// Numbers and scripts no player would type: each stops with one line naming what takes what, and
// exit code 2; nothing hangs, aborts or overflows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "app/GameSession.h"
#include "support/Program.h"

namespace {

// One bad command line and the text its error must hold. The script is written to a file for every
// case, but only the cases with SCRIPT among their arguments pass that file to the program.
struct Hostile {
    std::vector<std::string> args;  // "SCRIPT" stands for a script holding `script`
    std::string script;
    std::string named;  // what the line must name
};

// GoogleTest finds this function through the type of its argument and prints a failing case with
// it instead of dumping raw bytes, so it has to stay in the same namespace as Hostile.
void PrintTo(const Hostile& hostile, std::ostream* out) {
    for (const std::string& arg : hostile.args) *out << arg << ' ';
    *out << hostile.script;
}

class HostileNumbers : public testing::TestWithParam<Hostile> {};

TEST_P(HostileNumbers, StopWithOneLineAndExitCode2) {
    TempDir dir;
    std::vector<std::string> args = GetParam().args;
    // Only an argument that is exactly SCRIPT is replaced, by the path of the file written next.
    // The arguments are a copy because GetParam gives a constant reference.
    std::replace(args.begin(), args.end(), std::string("SCRIPT"), dir.File("script.txt"));
    std::ofstream(dir.File("script.txt")) << GetParam().script;
    // The first argument decides, so a solve case must begin with "solve" to run just as it is
    // written; the others play on a store in memory.
    if (args.front() != "solve") args.insert(args.end(), {"--data-dir", ":memory:"});
    ProgramResult r = RunProgram(args);
    EXPECT_EQ(r.exitCode, 2) << r.err;
    // Exactly one line break: a silent failure, a usage text after the error or a line break
    // passed through from the input would each fail here.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_NE(r.err.find(GetParam().named), std::string::npos) << r.err;
}

// Several cases sit just past a bound or would pass if read another way. A width of 639 is one
// short of 640, and 18446744073709551616 is 2^64, one past the largest seed. "0101" would be 65 in
// octal, within 1 to 100, but is 101 in decimal; "0x10" would be 16 in hexadecimal. Level 6 is
// refused only because daily mode has five levels. Where the expected text is just the option's
// name, the rest of the message is left open.
INSTANTIATE_TEST_SUITE_P(
    CommandLineAndScripts, HostileNumbers,
    testing::Values(
        Hostile{{"--headless", "--frames", "-3"}, "", "--frames: takes 0 to 1000000"},
        Hostile{{"--headless", "--frames", "1e300"}, "", "--frames: takes 0 to 1000000"},
        Hostile{{"--size", "0x0"}, "", "--size: takes WxH from 640x360 to 16384x16384"},
        Hostile{{"--size", "639x360"}, "", "--size"},
        // Checked whichever command runs, also where it has no use.
        Hostile{{"--headless", "--size", "0x0"}, "", "--size"},
        Hostile{{"--size", "abc", "walls"}, "", "--size: takes WxH"},
        Hostile{
            {"--headless", "--seed", "18446744073709551616"}, "", "--seed: takes 0 to 18446744073709551615"},
        Hostile{{"run", "--level", "0101"}, "", "--level: takes 1 to 100, got '0101'"},
        Hostile{{"run", "--level", "0x10"}, "", "--level: takes 1 to 100"},
        Hostile{{"solve", "--jobs", "+4"}, "", "--jobs: takes 1 to 256"},
        // Control characters come out escaped, so the error stays one line.
        Hostile{
            {"--headless", "--date", "2026-01-01\nerror: forged"}, "", "got '2026-01-01\\nerror: forged'"},
        Hostile{{"run", "--mode", "daily\r\n"}, "", "--mode"},
        Hostile{{"session", "SCRIPT"}, "tap Button\rPlay\n", "line 1: tap Button\\rPlay"},
        Hostile{{"session", "SCRIPT"},
                "show\n" + std::string(5000, 'x') + "\n",
                "line 2: longer than 4096 bytes"},
        Hostile{{"--size", "1280x720x3"}, "", "--size"},
        Hostile{{"--headless", "--date", "2026-13-01"}, "", "--date"},
        Hostile{{"--headless", "--date", "+026-01-01"}, "", "--date"},
        Hostile{{"--headless", "--seed", "-1"}, "", "--seed: takes 0 to 18446744073709551615"},
        Hostile{{"run", "--fps", "1e30"}, "", "--fps: takes 1 to 1000"},
        Hostile{{"run", "--fps", "nan"}, "", "--fps: takes 1 to 1000"},
        Hostile{{"run", "--drag-frames", "2147483647"}, "", "--drag-frames: takes 1 to 3600"},
        Hostile{{"run", "--drag", "inf"}, "", "--drag: takes -10000 to 10000"},
        Hostile{{"run", "--level", "2147483647"}, "", "--level: takes 1 to 100"},
        Hostile{{"run", "--mode", "daily", "--level", "6"}, "", "--level: takes 1 to 5"},
        Hostile{{"run", "--ball", "10"}, "", "--ball: takes 1 to 9"},
        Hostile{{"solve", "--levels", "2147483647"}, "", "--levels: takes A-B or A within 1 to 100"},
        Hostile{{"solve", "--levels", "100-2147483647"}, "", "--levels"},
        Hostile{{"solve", "--daily", "--levels", "1-6"}, "", "--levels: takes A-B or A within 1 to 5"},
        Hostile{{"solve", "--jobs", "100000"}, "", "--jobs: takes 1 to 256"},
        Hostile{{"solve", "--grid", "0"}, "", "--grid: takes 1 to 40"},
        Hostile{{"session", "SCRIPT"},
                "drag 0 100 2147483647\n",
                "line 1: drag 0 100 2147483647: FRAMES takes 1 to 3600"},
        Hostile{{"session", "SCRIPT"}, "drag 1e30 100\n", "DX and DY take -10000 to 10000"},
        Hostile{{"session", "SCRIPT"}, "drag nan 100\n", "DX and DY take -10000 to 10000"},
        Hostile{{"session", "SCRIPT"}, "drag 0 100 lots\n", "FRAMES takes 1 to 3600"},
        Hostile{{"session", "SCRIPT"}, "wait 1e30\n", "line 1: wait 1e30: SECONDS takes 0 to 3600"},
        Hostile{{"session", "SCRIPT"}, "frames 2147483648\n", "N takes 0 to 1000000"},
        Hostile{{"session", "SCRIPT"}, "frames -1\n", "N takes 0 to 1000000"}));

TEST(ProgramCommandLine, VersionPrintsTheNameAndTheVersion) {
    ProgramResult r = RunProgram({"--version"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // The whole output is compared with what the game itself reports, so a new version number
    // needs no change here.
    EXPECT_EQ(r.out, GameSession::NameAndVersion() + "\n");
}

// Stored counters at their top: the attempt's own counting saturates instead of overflowing
// (the sanitizers stop the program on a signed overflow).
TEST(ProgramCommandLine, CountersAtTheirTopStayThere) {
    TempDir data;
    ASSERT_EQ(RunProgram({"--headless", "--data-dir", data.path()}).exitCode, 0);
    // 2147483647 is the largest 32-bit signed integer, so counting one more click without a check
    // would overflow. The start above comes first so that the run below is not the first one on
    // this save.
    ASSERT_EQ(RunProgram({"prefs", "--data-dir", data.path(), "--set", "gwk_playClicked=2147483647",
                          "gwk_endlessPlayClicks=2147483647"})
                  .exitCode,
              0);
    ProgramResult r = RunProgram({"run", "--mode", "endless", "--data-dir", data.path()});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    ProgramResult prefs = RunProgram({"prefs", "--data-dir", data.path()});
    // A counter that wrapped round would show as -2147483648 here. The line break in the text
    // makes sure the number ends where expected.
    EXPECT_NE(prefs.out.find("gwk_playClicked=2147483647\n"), std::string::npos) << prefs.out;
}

// LANGUAGE, then LC_ALL, LC_MESSAGES and LANG, as the C library reads them.
TEST(ProgramCommandLine, TheSystemLanguageFollowsTheEnvironmentsOrder) {
    struct Case {
        const char* language;
        const char* lcAll;
        const char* code;
    };
    // In the first case LANGUAGE wins over LC_ALL with the first entry of its list, de. In the
    // second it is empty, and in the third its list has only empty entries, so LC_ALL decides
    // both. Japanese is stored under the game's own code, jp, not the ja of the locale.
    for (const Case& c : {Case{"de_DE:en", "fr_FR.UTF-8", "de"}, Case{"", "fr_FR.UTF-8", "fr"},
                          Case{":", "ja_JP.UTF-8", "jp"}}) {
        setenv("LANGUAGE", c.language, 1);
        setenv("LC_ALL", c.lcAll, 1);
        // LC_ALL is set in every case, so Italian must never come out; if it did, LANG would have
        // been read too early.
        setenv("LANG", "it_IT.UTF-8", 1);
        // Each case needs a new folder: a language stored by the case before could otherwise be
        // found there in place of the one taken from the environment.
        TempDir data;
        ProgramResult r = RunProgram({"--headless", "--data-dir", data.path()});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        ProgramResult prefs = RunProgram({"prefs", "--data-dir", data.path()});
        EXPECT_NE(prefs.out.find(std::string("gwk_language=") + c.code + "\n"), std::string::npos)
            << c.language << " / " << c.lcAll << ": " << prefs.out;
    }
    // The variables belong to the whole test process, so left in place they would set the language
    // of programs started by later tests.
    unsetenv("LANGUAGE");
    unsetenv("LC_ALL");
    unsetenv("LANG");
}

TEST(ProgramSession, AStepAfterTheQuitEndsTheScriptWithOneLine) {
    TempDir dir;
    std::ofstream(dir.File("script.txt")) << "back\ntap ExitYesButton\nback\nshow\n";
    ProgramResult r = RunProgram({"session", dir.File("script.txt"), "--data-dir", ":memory:"});
    EXPECT_EQ(r.exitCode, 2) << r.err;
    EXPECT_EQ(r.err, "session: line 3: back: the game has quit; the script ends here\n");
    EXPECT_TRUE(r.out.empty()) << r.out;
}

// Editors on Windows end lines in CRLF and may begin the file with a byte-order mark.
TEST(ProgramSession, ScriptsWrittenOnWindowsPlay) {
    TempDir dir;
    // Binary mode keeps the bytes as written. Were the mark not skipped, the first line would not
    // begin with # and would be taken for a step; were the \r kept, the tap would look for a
    // button whose name ends in it. The # also ends the last hex escape, which a letter from a to
    // f would extend.
    std::ofstream(dir.File("script.txt"), std::ios::binary)
        << "\xEF\xBB\xBF# settings\r\ntap ButtonMore\r\nwait 0.5\r\nshow\r\n";
    ProgramResult r = RunProgram({"session", dir.File("script.txt"), "--data-dir", ":memory:"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // The show prints this button once the tap on ButtonMore has worked, so the steps were played
    // and not just accepted.
    EXPECT_NE(r.out.find("\"SoundButton\""), std::string::npos) << r.out;
}

}  // namespace
