/*
 * Plays a complete attempt, from start through drop, finish and saving to the next level, on store
 * contents that are out of range, at the integer limit or ordinary. The attempt must reach the
 * success dialog in the out-of-range cases and log the listed errors. The ordinary run must log
 * none, which shows that those errors come from the stored values.
 */
#include <gtest/gtest.h>

#include <climits>

#include "support/RunFixture.h"

namespace {

// Whatever the store holds, a whole attempt runs without reading past a table or through a
// missing object: the error line names what was out of range, and the step falls back or is
// skipped.
struct Case {
    const char* key;
    int value;
    // Fragments looked for in the log, not whole lines; further errors do not fail the case.
    std::vector<std::string> errors;
};

const Case kCases[] = {
    {"gwk_currentLvlStg1", 0, {"level 0 is out of range 1..100 of maxHitPossible", "object not found: lvl0"}},
    {"gwk_currentLvlStg1", 101, {"level 101 is out of range 1..100 of targetHit", "brickReward"}},
    {"gwk_currentLvlStg1", -5, {"level -5 is out of range", "object not found: lvl-5"}},
    {"gwk_currentBall",
     0,
     {"ball 0 is out of range 1..9 of ballSizes", "ball 0 is out of range 1..9 of ballCost"}},
    {"gwk_currentBall", 42, {"ball 42 is out of range 1..9 of ballSizes", "object not found: ball42"}},
    {"gwk_currentStage",
     0,
     {"stage 0 is out of range 1..3 of initCameraRotationStage", "no object tagged p0"}},
    {"gwk_currentStage", 9, {"stage 9 is out of range 1..3 of dropPosStage", "no object tagged p9"}},
    {"gwk_currentStage", INT_MAX, {"stage 2147483647 is out of range"}},
    {"gwk_currentLvlDaily", 7, {"daily level 7 is out of range 1..5 of maxHitPossibleExtra"}},
};

// The store must be filled before this call, since StartAttempt begins the attempt from it.
void PlayWholeAttempt(RunFixture& f) {
    f.StartAttempt();
    f.run->DropBall(80, 0);
    f.Frames(2);
    f.bricks->bricksMoved = 60;  // enough to win whatever the level's table entry
    f.bricks->score = 70;
    f.run->ActivateFinishCamera();
    f.Frames(320);
    f.run->AnimateOverall();
    f.run->ShowNextLvl();
    f.run->SaveStats();
    f.run->SaveUnlockedLvl();
    f.bricks->PrepareNewLevel();
    f.run->ActivateChooseCamera();
    f.menu->ShowSkipLvlDialog();
}

TEST(StoredValues, OutOfRangeValuesAreNamedAndNeverReadPastATable) {
    for (const Case& c : kCases) {
        RunFixture f;
        // The daily level counts in game type 4, so that type is stored too; otherwise the value 7
        // would not be put to use.
        if (std::string(c.key) == "gwk_currentLvlDaily") f.store.SetInt("gwk_gameType", 4);
        f.store.SetInt(c.key, c.value);
        PlayWholeAttempt(f);
        EXPECT_TRUE(f.run->successDialogShowed) << c.key << " = " << c.value;
        for (const std::string& error : c.errors)
            EXPECT_TRUE(f.LoggedErrorContaining(error)) << c.key << " = " << c.value << ": " << error;
    }
}

// Adding to INT_MAX is undefined for a signed int, so a reward on top of 2147483647 coins must
// leave exactly that number.
TEST(StoredValues, CountersAtTheTopOfTheRangeDoNotOverflow) {
    RunFixture f;
    f.SetStandardLevel(1, 2);
    f.run->currentStgLast = 1;
    f.run->currentLvlLast = 2;
    f.store.SetInt("gwk_restartCounter", INT_MAX);
    f.store.SetInt("gwk_currentCoins", INT_MAX);
    PlayWholeAttempt(f);
    EXPECT_EQ(f.store.GetInt("gwk_currentCoins"), INT_MAX);
}

TEST(StoredValues, AnAttemptOnGoodValuesLogsNoError) {
    RunFixture f;
    PlayWholeAttempt(f);
    EXPECT_EQ(f.ErrorCount(), 0);
}

}  // namespace
