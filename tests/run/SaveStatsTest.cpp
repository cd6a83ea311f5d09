/*
 * Checks what is written to the store when the player leaves the result: the attempt's figures are
 * set straight on the run object, then SaveStats adds the coins, keeps the bests, may ask for a
 * review and moves a daily challenge on. AnimateOverall just updates the purse text, and
 * SetUpOnStart clears the run's coins, so a save after it adds nothing. SaveUnlockedLvl stores the
 * standard mode's position separately.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/RunFixture.h"

namespace {

// A finished attempt's figures, as the result screen leaves them.
void Finish(RunFixture& f, int hits, int coins, int speed) {
    f.run->hitLast = hits;
    f.run->coinsLast = coins;
    f.run->maxSpeed = speed;
}

std::string Purse(RunFixture& f) {
    // The displayed text, which can run ahead of the stored coins.
    return f.Get<engine::Text>("OverallScore").text;
}

TEST(SaveStats, LeavingTheResultAddsTheCoinsOnceAndKeepsTheBests) {
    RunFixture f;
    f.store.SetInt("gwk_currentCoins", 500);
    f.store.SetInt("gwk_CoinsAllTime", 7000);
    f.store.SetInt("gwk_hitCountBest", 10);
    f.store.SetInt("gwk_speedBest", 30);
    f.store.SetInt("gwk_coinsBest", 120);
    // 120 coins turn 500 into 620 and 7000 into 7120; 12 hits beat 10, while a speed of 25 leaves
    // the best at 30.
    Finish(f, 12, 120, 25);
    f.run->AnimateOverall();
    EXPECT_EQ(Purse(f), "620");
    EXPECT_EQ(f.store.GetInt("gwk_currentCoins"), 500) << "showing the purse stores nothing";

    f.run->SaveStats();
    EXPECT_EQ(f.store.GetInt("gwk_currentCoins"), 620);
    EXPECT_EQ(Purse(f), "620");
    EXPECT_EQ(f.store.GetInt("gwk_CoinsAllTime"), 7120);
    EXPECT_EQ(f.store.GetInt("gwk_hitCountBest"), 12);
    EXPECT_EQ(f.store.GetInt("gwk_speedBest"), 30);
    EXPECT_EQ(f.store.GetInt("gwk_coinsBest"), 120) << "only a greater value is a best";

    f.run->SetUpOnStart();
    f.run->SaveStats();
    EXPECT_EQ(f.store.GetInt("gwk_currentCoins"), 620) << "set-up clears the run's coins";
}

TEST(SaveStats, APurseAtTheTopOfTheRangeStaysThere) {
    RunFixture f;
    // Adding 99 to INT_MAX - 10 would overflow, which is undefined for a signed int, so the total
    // has to be capped without first making that sum in an int.
    f.store.SetInt("gwk_currentCoins", INT_MAX - 10);
    f.store.SetInt("gwk_CoinsAllTime", INT_MAX);
    Finish(f, 1, 99, 0);
    f.run->SaveStats();
    EXPECT_EQ(f.store.GetInt("gwk_currentCoins"), INT_MAX);
    EXPECT_EQ(f.store.GetInt("gwk_CoinsAllTime"), INT_MAX);
}

TEST(SaveStats, TheReviewIsAskedForAtEveryFifthPlayUntilRated) {
    struct Case {
        int plays, rated;
        bool asked;
    };
    // Multiples of five ask, but 0 plays must be excluded although 0 % 5 is 0 as well.
    for (Case c : {Case{5, 0, true}, Case{10, 0, true}, Case{15, 0, true}, Case{0, 0, false},
                   Case{7, 0, false}, Case{5, 1, false}}) {
        RunFixture f;
        f.store.SetInt("gwk_playClicked", c.plays);
        f.store.SetInt("gwk_rated", c.rated);
        f.run->SaveStats();
        EXPECT_EQ(f.services.review.clientsCreated, c.asked ? 1 : 0)
            << c.plays << " plays, rated " << c.rated;
    }
}

TEST(SaveStats, ADailyChallengeMovesItsProgressOnAndReturnsToTheStandardMode) {
    struct Case {
        int progress, nextWall, progressAfter;
        bool dated;
    };
    // Progress rises by one and the wall takes the new value. 4 becomes 5, which marks that all
    // four walls are played.
    for (Case c : {Case{1, 2, 2, true}, Case{4, 5, 5, true}, Case{0, 1, 1, true}}) {
        RunFixture f;
        f.bricks->SetGameType(4);
        f.store.SetInt("gwk_lvlExtraUsed", c.progress);
        // An older day would leave the daily button open, so its closing below must come from the
        // new date.
        f.store.SetInt("gwk_lvlExtraUsedDate", 20261201);
        f.run->SaveStats();
        EXPECT_EQ(f.store.GetInt("gwk_currentLvlDaily"), c.nextWall) << c.progress;
        EXPECT_EQ(f.store.GetInt("gwk_lvlExtraUsed"), c.progressAfter) << c.progress;
        EXPECT_EQ(f.store.GetInt("gwk_lvlExtraUsedDate"), 20261223);
        EXPECT_EQ(f.store.GetInt("gwk_gameType"), 1);
        EXPECT_EQ(f.Get<engine::Image>("ButtonTypeStandard").sprite, &f.selectedMode);
        EXPECT_FALSE(f.Get<engine::Button>("ButtonTypeDaily").interactable)
            << "closed for the rest of the day";
    }
}

TEST(SaveStats, OnceEveryDailyWallIsPlayedTheNextIsDrawnAndTheDateStays) {
    RunFixture f;
    std::set<int> walls;
    for (int i = 0; i < 300; ++i) {
        // The daily mode is chosen anew in each round, because SaveStats returns to the standard
        // mode.
        f.bricks->SetGameType(4);
        f.store.SetInt("gwk_lvlExtraUsed", 5);
        f.store.SetInt("gwk_lvlExtraUsedDate", 20261201);
        f.run->SaveStats();
        walls.insert(f.store.GetInt("gwk_currentLvlDaily"));
        ASSERT_EQ(f.store.GetInt("gwk_lvlExtraUsed"), 5);
        ASSERT_EQ(f.store.GetInt("gwk_lvlExtraUsedDate"), 20261201);
    }
    EXPECT_EQ(walls, (std::set<int>{1, 2, 3, 4}));
    // The date has stayed old, so further daily walls can be played on the same day.
    EXPECT_TRUE(f.Get<engine::Button>("ButtonTypeDaily").interactable);
}

TEST(SaveStats, OtherModesLeaveTheDailyProgressAlone) {
    RunFixture f;
    f.store.SetInt("gwk_gameType", 3);
    f.store.SetInt("gwk_lvlExtraUsed", 2);
    f.run->SaveStats();
    EXPECT_EQ(f.store.GetInt("gwk_lvlExtraUsed"), 2);
    EXPECT_EQ(f.store.GetInt("gwk_gameType"), 3);
}

TEST(SaveStats, OnlyTheStandardModeStoresWhereItGoesOn) {
    RunFixture f;
    f.store.SetInt("gwk_gameType", 2);
    // Values unlike the stored defaults of 1, so a write in the random mode would show.
    f.run->currentStgUnlocked = 2;
    f.run->currentLvlUnlocked = 7;
    f.run->SaveUnlockedLvl();
    EXPECT_EQ(f.store.GetInt("gwk_currentStage"), 1);
    EXPECT_EQ(f.store.GetInt("gwk_currentLvlStg2"), 1);
}

TEST(SaveStats, TheDoubleClaimButtonShowsWhetherAVideoIsReady) {
    RunFixture f;
    f.run->SetLoadedImage();
    EXPECT_EQ(f.Get<engine::Image>("ButtonClaimDouble").sprite, &f.videoReady);
    EXPECT_TRUE(f.Get<engine::Button>("ButtonClaimDouble").interactable);
    f.run->SetUnLoadedImage();
    EXPECT_EQ(f.Get<engine::Image>("ButtonClaimDouble").sprite, &f.videoOff);
    EXPECT_FALSE(f.Get<engine::Button>("ButtonClaimDouble").interactable);
    // The menu's skip offer needs more coins than this.
    EXPECT_EQ(f.run->GetSkipCost(), 1000);
}

}  // namespace
