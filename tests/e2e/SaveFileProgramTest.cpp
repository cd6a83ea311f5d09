// The save as the program meets it: a first start cut short by an earlier version, and a file
// size limit.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include "support/Program.h"

namespace {

// A save whose first start stopped after its flag, as `prefs --set` makes one on an empty folder:
// the next start plays level 1 of stage 1 with ball 1.
TEST(SaveFileProgram, AFirstStartCutShortAfterItsFlagIsFilledIn) {
    TempDir data;
    ASSERT_EQ(RunProgram({"prefs", "--data-dir", data.path(), "--set", "gwk_firstTime=1"}).exitCode, 0);
    ProgramResult played = RunProgram(
        {"session", "/dev/stdin", "--data-dir", data.path(), "--lang", "English"}, "tap ButtonPlay\nshow\n");
    ASSERT_EQ(played.exitCode, 0) << played.err;
    for (const char* shown : {R"("gwk_currentStage":1)", R"("gwk_currentLvlStg1":1)", R"("gwk_maxLvlStg1":1)",
                              R"("gwk_currentBall":1)", R"("gwk_ballUnlocked1":1)", R"("gwk_language":"en")",
                              R"("canvases":["CanvasGameplay")"})
        EXPECT_NE(played.out.find(shown), std::string::npos) << shown << " in " << played.out;
}

// Past a file size limit a write comes back short: the game plays on in memory and says the
// progress was not kept, rather than dying of the signal.
TEST(SaveFileProgram, AFileSizeLimitIsARefusedWrite) {
    TempDir data;
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit limit = saved;
    limit.rlim_cur = 2048;  // less than a page of the save, more than the program's error lines
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    ProgramResult set = RunProgram({"prefs", "--data-dir", data.path(), "--set", "gwk_currentCoins=5"});
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &saved), 0);
    EXPECT_EQ(set.exitCode, 1) << set.err;
    EXPECT_NE(set.err.find("play goes on in memory"), std::string::npos) << set.err;
}

}  // namespace
