/*
 * Drives the level and game-type logic of the bricks object through the fixture's key store: write
 * keys, call a method, then look at the result, the keys or the UI parts. Game types 1 to 4 are
 * standard, random, endless and daily, and the type decides which key GetCurrentLevel reads and
 * GenerateLevelNo writes. The generated level is read back from the store, so Draws can gather
 * repeated results into a set.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <set>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "support/RunFixture.h"

namespace {

using engine::Button;
using engine::Image;

TEST(LevelModes, TheCurrentLevelIsReadFromTheGameTypesKey) {
    RunFixture f;
    f.store.SetInt("gwk_currentStage", 2);
    f.store.SetInt("gwk_currentLvlStg1", 9);
    f.store.SetInt("gwk_currentLvlStg2", 57);
    f.store.SetInt("gwk_currentLvlRandom", 12);
    f.store.SetInt("gwk_currentLvlEndless", 33);
    f.store.SetInt("gwk_currentLvlDaily", 4);
    // Game type and expected level. The level keys hold different numbers, so a wrong one shows:
    // type 1 must follow the current stage to 57, not stage 1's 9. Types 0 and 7 fall back to 1.
    const std::pair<int, int> cases[] = {{1, 57}, {2, 12}, {3, 33}, {4, 4}, {0, 1}, {7, 1}};
    for (auto [type, level] : cases) {
        f.store.SetInt("gwk_gameType", type);
        EXPECT_EQ(f.bricks->GetCurrentLevel(), level) << "game type " << type;
        EXPECT_EQ(f.bricks->GetCurrentStage(), 2);
    }
}

TEST(LevelModes, TheStandardModeMovesOnWithinItsStage) {
    struct Case {
        int stage, current, next;
    };
    // Level 100 wraps to 1 in the same stage's key; GenerateLevelNo does not move on to the next
    // stage.
    for (Case c : {Case{1, 57, 58}, Case{2, 100, 1}, Case{3, 99, 100}}) {
        RunFixture f;
        f.SetStandardLevel(c.stage, c.current);
        f.bricks->GenerateLevelNo();
        EXPECT_EQ(f.store.GetInt("gwk_currentLvlStg" + std::to_string(c.stage)), c.next) << c.current;
        EXPECT_EQ(f.store.GetInt("gwk_currentStage"), c.stage);
    }
}

// The key must be the one the current game type writes, or the set holds just its old value. The
// set is ordered, so begin and rbegin are the lowest and highest draw.
std::set<int> Draws(RunFixture& f, const char* key, int times) {
    std::set<int> seen;
    for (int i = 0; i < times; ++i) {
        f.bricks->GenerateLevelNo();
        seen.insert(f.store.GetInt(key));
    }
    return seen;
}

TEST(LevelModes, RandomLevelsReachAFewBeyondStageOnesProgress) {
    RunFixture f;
    f.store.SetInt("gwk_gameType", 2);
    // Stage 2's 100 must not count: with stage 1 at 1, levels 1 to 5 have to turn up and 6 is the
    // most allowed.
    f.store.SetInt("gwk_maxLvlStg1", 1);
    f.store.SetInt("gwk_maxLvlStg2", 100);
    std::set<int> seen = Draws(f, "gwk_currentLvlRandom", 2000);
    EXPECT_GE(*seen.begin(), 1);
    EXPECT_LE(*seen.rbegin(), 6);
    for (int level = 1; level <= 5; ++level) EXPECT_TRUE(seen.count(level)) << level;

    // Five above 97 would be 102, so the reach has to stop at 100.
    f.store.SetInt("gwk_maxLvlStg1", 97);
    seen = Draws(f, "gwk_currentLvlRandom", 2000);
    EXPECT_LE(*seen.rbegin(), 100);
    EXPECT_TRUE(seen.count(99));
}

TEST(LevelModes, EndlessLevelsComeFromTheTableOfTheDifficulty) {
    RunFixture f;
    f.store.SetInt("gwk_gameType", 3);
    // Difficulty and first level of its table. Twenty-six distinct values from first to first + 25
    // leave no gap: difficulty 2 must yield all of 27 to 52.
    const std::pair<int, int> tables[] = {{1, 1}, {2, 27}, {3, 53}};
    for (auto [difficulty, first] : tables) {
        f.store.SetInt("gwk_currentStageEndless", difficulty);
        std::set<int> seen = Draws(f, "gwk_currentLvlEndless", 600);
        EXPECT_EQ(seen.size(), 26u) << difficulty;
        EXPECT_EQ(*seen.begin(), first);
        EXPECT_EQ(*seen.rbegin(), first + 25);
    }
    // Difficulty 3 left a level of 53 or more in the key, so the fallback 1 has to be written.
    for (int difficulty : {0, 4}) {
        f.store.SetInt("gwk_currentStageEndless", difficulty);
        EXPECT_EQ(Draws(f, "gwk_currentLvlEndless", 20), std::set<int>{1}) << difficulty;
    }
}

TEST(LevelModes, TheDailyWallFollowsTheProgressAndIsRandomOnceAllArePlayed) {
    RunFixture f;
    f.store.SetInt("gwk_gameType", 4);
    const std::pair<int, int> cases[] = {{3, 3}, {1, 1}, {0, 1}, {7, 1}, {-5, 1}};
    for (auto [progress, wall] : cases) {
        f.store.SetInt("gwk_lvlExtraUsed", progress);
        EXPECT_EQ(Draws(f, "gwk_currentLvlDaily", 20), std::set<int>{wall}) << progress;
    }
    // One past the fourth wall means all are played, and the wall is then drawn from 1 to 4; 7
    // above still gave wall 1.
    f.store.SetInt("gwk_lvlExtraUsed", 5);
    EXPECT_EQ(Draws(f, "gwk_currentLvlDaily", 400), (std::set<int>{1, 2, 3, 4}));
}

TEST(LevelModes, AnUnknownGameTypeGeneratesNothing) {
    RunFixture f;
    f.store.SetInt("gwk_gameType", 0);
    auto before = f.store.All();
    f.bricks->GenerateLevelNo();
    EXPECT_EQ(f.store.All(), before);
}

TEST(LevelModes, ABrickPaysAHundredDividedByTheLevelsDivisor) {
    RunFixture f;
    // Integer division drops the remainder: level 1 has divisor 9 and pays 100 / 9 = 11.
    const std::pair<int, int> cases[] = {{1, 11}, {16, 50}, {43, 5}, {55, 1}, {87, 100}, {100, 4}};
    for (auto [level, coins] : cases) EXPECT_EQ(f.bricks->GetReward(1, level), coins) << level;
    EXPECT_EQ(f.bricks->GetReward(3, 16), 50);
}

TEST(LevelModes, HitTablesMatchTheRewardDivisorsExceptLevelFortyThree) {
    RunFixture f;
    const auto& most = f.run->maxHitPossible;
    const auto& target = f.run->targetHit;
    for (std::size_t i = 0; i < most.size(); ++i) {
        // Index 42 is level 43: 24 hits are possible there but the divisor is 20, so a brick pays
        // 5 rather than 100 / 24 = 4.
        if (i == 42) continue;
        EXPECT_EQ(most[i], f.bricks->brickReward[i]) << "level " << i + 1;
    }
    EXPECT_EQ(most[42], 24);
    EXPECT_EQ(f.bricks->brickReward[42], 20);
    // The totals catch a change made to both tables alike, which the comparison above would pass.
    EXPECT_EQ(std::accumulate(most.begin(), most.end(), 0), 1824);
    EXPECT_EQ(std::accumulate(target.begin(), target.end(), 0), 1738);
    for (std::size_t i = 0; i < most.size(); ++i) {
        EXPECT_LE(target[i], most[i]) << "level " << i + 1;
        EXPECT_LE(most[i] - target[i], 6) << "level " << i + 1;
    }
    EXPECT_EQ(f.run->maxHitPossibleExtra, f.run->targetHitExtra);
}

TEST(LevelModes, SettingTheGameTypeMarksItsButtonAndOpensTheMapOnlyForStandard) {
    RunFixture f;
    const char* buttons[] = {"ButtonTypeStandard", "ButtonTypeRandom", "ButtonTypeEndless",
                             "ButtonTypeDaily"};
    for (int type = 1; type <= 4; ++type) {
        f.bricks->SetGameType(type);
        EXPECT_EQ(f.store.GetInt("gwk_gameType"), type);
        EXPECT_EQ(f.Get<Button>("MapButton").interactable, type == 1);
        for (int b = 1; b <= 4; ++b)
            EXPECT_EQ(f.Get<Image>(buttons[b - 1]).sprite, b == type ? &f.selectedMode : &f.otherMode)
                << "type " << type << ", button " << buttons[b - 1];
    }
}

TEST(LevelModes, AnUnknownGameTypeLeavesKeyAndButtonsButRefreshesTheDailyButton) {
    RunFixture f;
    f.bricks->SetGameType(3);
    // This is the fixture's today, so a refresh has to close the button that the next line opens
    // by hand.
    f.store.SetInt("gwk_lvlExtraUsedDate", 20261223);
    f.Get<Button>("ButtonTypeDaily").interactable = true;
    for (int type : {0, 5, -1}) {
        f.bricks->SetGameType(type);
        EXPECT_EQ(f.store.GetInt("gwk_gameType"), 3);
        EXPECT_FALSE(f.Get<Button>("MapButton").interactable);
        EXPECT_EQ(f.Get<Image>("ButtonTypeEndless").sprite, &f.selectedMode);
        EXPECT_FALSE(f.Get<Button>("ButtonTypeDaily").interactable);
    }
}

TEST(LevelModes, TheDailyButtonOpensOnTheDayAfterTheLastProgress) {
    RunFixture f;  // today is 2026-12-23
    // Dates are year, month and day in one number, which keeps them in calendar order even across
    // the year's end. A date after today keeps the button closed.
    const std::pair<int, bool> cases[] = {
        {20261223, false}, {20261222, true}, {20251231, true}, {20270101, false}};
    for (auto [lastProgress, open] : cases) {
        f.store.SetInt("gwk_lvlExtraUsedDate", lastProgress);
        f.bricks->CheckDaily();
        EXPECT_EQ(f.Get<Button>("ButtonTypeDaily").interactable, open) << lastProgress;
    }
    f.store.Erase("gwk_lvlExtraUsedDate");
    f.bricks->CheckDaily();
    EXPECT_TRUE(f.Get<Button>("ButtonTypeDaily").interactable);
}

}  // namespace
