/*
 * Plays the result screen frame by frame after an attempt whose figures are set directly on the
 * bricks object. OpenResult calls OnSuccess, which settles targets, offers and repeat counts at
 * once; the hit and coin numbers then rise by one per frame, and a level is won on the frame where
 * the shown hits reach the target. ShowNextLvl and SaveUnlockedLvl come after that, since they
 * depend on the win. Bricks that fall late are still taken up after the counting ends. The game
 * type in the store changes pay and offers.
 */
#include <gtest/gtest.h>

#include "Controls.h"
#include "LvlUnlockedAnim.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "support/RunFixture.h"

namespace {

using engine::AnalyticsEvent;

// The result screen of an attempt whose wall lost `hits` bricks worth `coins`, as it opens two
// seconds after the finish.
void OpenResult(RunFixture& f, int hits, int coins) {
    f.StartAttempt();
    // OnSuccess works from these figures, so they have to be set before it. No frame is run here,
    // and the counters still stand at their start when the caller goes on.
    f.bricks->bricksMoved = hits;
    f.bricks->score = coins;
    f.run->successDialogShowed = true;
    f.run->OnSuccess();
}

std::string TextOf(RunFixture& f, const std::string& name) {
    return f.Get<engine::Text>(name).text;
}
bool NextLevelShown(RunFixture& f) {
    return f.On<engine::Button>("ButtonNextLvlSuccess") && f.On<engine::Image>("ButtonNextLvlSuccess");
}
bool BannerStarted(RunFixture& f, const std::string& name) {
    return f.Get<LvlUnlockedAnim>(name).animationLeftIsActive;
}

TEST(Results, TheScreenCountsHitsAndCoinsUpOneUnitPerFrame) {
    RunFixture f;
    OpenResult(f, 3, 33);
    EXPECT_TRUE(f.run->sucessCanvas->enabled());
    EXPECT_FALSE(f.run->gameplayCanvas->enabled());
    // Level 1 needs all 9 hits, and a brick pays 100 / 9 = 11, so the wall is worth 99 at most and
    // the 3 hits here 33.
    EXPECT_EQ(f.run->hitTargetLast, 9);
    EXPECT_EQ(f.run->hitMaxLast, 9);
    EXPECT_EQ(f.run->coinsMaxLast, 99);
    EXPECT_EQ(TextOf(f, "TextSliderTarget"), "9");
    EXPECT_FLOAT_EQ(f.Get<engine::Slider>("SliderTarget").value, 1);

    f.Frames(1);
    EXPECT_EQ(TextOf(f, "CoinsTextLastActual"), "1");
    EXPECT_EQ(TextOf(f, "TextSliderActual"), "1");
    f.Frames(2);
    EXPECT_EQ(TextOf(f, "TextSliderActual"), "3");
    EXPECT_FLOAT_EQ(f.Get<engine::Slider>("SliderActual").value, 3.0f / 9);
    EXPECT_FALSE(f.run->nextLvlTextAnimationEnded);
    // The end flags come one frame after the last number: 3 hits are shown on frame 3 and flagged
    // on frame 4, 33 coins on frame 33 and flagged on frame 34.
    f.Frames(1);
    EXPECT_TRUE(f.run->nextLvlTextAnimationEnded && f.run->nextLvlImageAnimationEnded);
    EXPECT_FALSE(f.run->coinsTextAnimationEnded);
    f.Frames(28);
    EXPECT_EQ(TextOf(f, "CoinsTextLastActual"), "32");
    f.Frames(1);
    EXPECT_EQ(TextOf(f, "CoinsTextLastActual"), "33");
    EXPECT_FLOAT_EQ(f.Get<engine::Image>("ImageCoinsActual").fillAmount, 33.0f / 99);
    f.Frames(1);
    EXPECT_TRUE(f.run->coinsTextAnimationEnded && f.run->coinsImageAnimationEnded);
    // One short of the target: red, nothing unlocked, no next level.
    EXPECT_EQ(f.Get<engine::Image>("FillSliderActual").color, f.run->redColor);
    EXPECT_EQ(f.store.GetInt("gwk_maxLvlStg1"), 1);
    f.run->ShowNextLvl();
    EXPECT_FALSE(NextLevelShown(f));
}

TEST(Results, ReachingTheTargetUnlocksTheNextLevelOnce) {
    RunFixture f;
    f.SetStandardLevel(1, 5);
    // The unlock needs the level played to be the highest one open; the next test shows the other
    // case.
    f.store.SetInt("gwk_maxLvlStg1", 5);
    f.store.SetInt("gwk_restartCounter", 2);
    OpenResult(f, 8, 96);  // level 5 needs 8
    // Seven hits are shown although eight bricks fell, so nothing is won until the eighth frame.
    f.Frames(7);
    EXPECT_EQ(f.Get<engine::Image>("FillSliderActual").color, f.run->redColor);
    EXPECT_EQ(f.store.GetInt("gwk_maxLvlStg1"), 5);
    f.Frames(1);
    EXPECT_EQ(f.Get<engine::Image>("FillSliderActual").color, f.run->greenColor);
    EXPECT_EQ(f.store.GetInt("gwk_maxLvlStg1"), 6);
    EXPECT_EQ(f.store.GetInt("gwk_showLevelDialog"), 1);
    EXPECT_EQ(f.store.GetInt("gwk_restartCounter"), 0);
    EXPECT_TRUE(BannerStarted(f, "NewLvlUnlockImage"));
    EXPECT_EQ(f.services.analytics.events, (std::vector<AnalyticsEvent>{{"level_complete", 5}}));
    // The count stays at its target from here on; a repeated unlock would raise the level to 7 and
    // send a second event.
    f.Frames(120);
    EXPECT_EQ(f.store.GetInt("gwk_maxLvlStg1"), 6);
    EXPECT_EQ(f.services.analytics.events.size(), 1u);

    EXPECT_FALSE(NextLevelShown(f));
    f.run->ShowNextLvl();
    EXPECT_TRUE(NextLevelShown(f));
    f.run->SaveUnlockedLvl();
    EXPECT_EQ(f.store.GetInt("gwk_currentLvlStg1"), 6);
    EXPECT_EQ(f.store.GetInt("gwk_currentStage"), 1);
}

TEST(Results, WinningAnOldLevelMovesOnWithoutUnlocking) {
    RunFixture f;
    f.SetStandardLevel(2, 5);
    // Level 5 is far below the open 40, so the win just moves the position to 6.
    f.store.SetInt("gwk_maxLvlStg2", 40);
    f.store.SetInt("gwk_maxStg", 2);
    OpenResult(f, 8, 96);
    f.Frames(200);
    EXPECT_EQ(f.store.GetInt("gwk_maxLvlStg2"), 40);
    EXPECT_EQ(f.store.GetInt("gwk_showLevelDialog"), 0);
    EXPECT_FALSE(BannerStarted(f, "NewLvlUnlockImage"));
    f.run->SaveUnlockedLvl();
    EXPECT_EQ(f.store.GetInt("gwk_currentLvlStg2"), 6);
}

TEST(Results, TheLastLevelOfAStageOpensTheNextStage) {
    struct Case {
        int stage, highestStage;
        int storedStage, storedLevel;  // where the standard mode goes on
        int highestStageAfter;
    };
    // Stage 1 opens stage 2 and goes on at its level 1. With stage 3 already open, finishing stage
    // 2 gives no notice. After stage 3 there is no further stage, so play returns to stage 1,
    // level 1.
    for (Case c : {Case{1, 1, 2, 1, 2}, Case{2, 3, 3, 1, 3}, Case{3, 3, 1, 1, 3}}) {
        RunFixture f;
        f.SetStandardLevel(c.stage, 100);
        f.store.SetInt("gwk_maxStg", c.highestStage);
        f.store.SetInt("gwk_maxLvlStg" + std::to_string(c.stage), 100);
        OpenResult(f, 22, 88);  // level 100 needs 22
        f.Frames(200);
        EXPECT_EQ(f.store.GetInt("gwk_maxStg"), c.highestStageAfter) << c.stage;
        EXPECT_EQ(f.store.GetInt("gwk_showLevelDialog"), c.highestStageAfter > c.highestStage ? 1 : 0);
        f.run->SaveUnlockedLvl();
        EXPECT_EQ(f.store.GetInt("gwk_currentStage"), c.storedStage) << c.stage;
        EXPECT_EQ(f.store.GetInt("gwk_currentLvlStg" + std::to_string(c.storedStage)), c.storedLevel)
            << c.stage;
        // Level 100 is the top: stage 3's highest level must not become 101, and in the other
        // cases its key stays at 1.
        EXPECT_EQ(f.store.GetInt("gwk_maxLvlStg3"), c.stage == 3 ? 100 : 1);
    }
}

TEST(Results, SignedInPlayersGetTheAchievementsOfTheirLifetimeCoinsAndStages) {
    struct Case {
        int allTime, highestStage;
        bool signedIn;
        std::vector<std::string> reported;
    };
    const Case cases[] = {
        {999, 1, true, {}},
        {1000, 1, true, {"achievement_apprentice"}},
        {30000,
         2,
         true,
         {"achievement_apprentice", "achievement_advanced", "achievement_expert", "achievement_stage_2"}},
        {100000,
         3,
         true,
         {"achievement_apprentice", "achievement_advanced", "achievement_expert", "achievement_master",
          "achievement_guru", "achievement_stage_2", "achievement_stage_3"}},
        {100000, 3, false, {}},
    };
    for (const Case& c : cases) {
        RunFixture f;
        if (c.signedIn) f.services.games.Authenticate([](bool) {});
        // The achievements go by the stored total alone. The run's 99 coins would lift 999 to
        // 1098, yet the first case reports nothing, as SaveStats has not added them.
        f.store.SetInt("gwk_CoinsAllTime", c.allTime);
        f.store.SetInt("gwk_maxStg", c.highestStage);
        OpenResult(f, 9, 99);
        f.Frames(12);
        std::vector<std::string> reported;
        for (const auto& [id, percent] : f.services.games.achievements) reported.push_back(id);
        EXPECT_EQ(reported, c.reported) << c.allTime << ", stage " << c.highestStage;
    }
}

TEST(Results, BricksThatFallLateStillCountAndCanStillWin) {
    RunFixture f;
    OpenResult(f, 7, 77);
    // The 77 coins are fully counted by now. The jump below to 9 hits and 99 coins must therefore
    // appear in a single frame, not unit by unit, and still win the level.
    f.Frames(80);
    EXPECT_EQ(f.store.GetInt("gwk_maxLvlStg1"), 1);
    f.bricks->bricksMoved = 9;
    f.bricks->score = 99;
    f.Frames(1);
    EXPECT_EQ(f.run->hitLast, 9);
    EXPECT_EQ(f.run->coinsLast, 99);
    EXPECT_EQ(TextOf(f, "TextSliderActual"), "9");
    EXPECT_EQ(TextOf(f, "CoinsTextLastActual"), "99");
    EXPECT_EQ(TextOf(f, "TextClaimDefault"), "99");
    EXPECT_EQ(f.Get<engine::Image>("FillSliderActual").color, f.run->greenColor);
    EXPECT_EQ(f.store.GetInt("gwk_maxLvlStg1"), 2);
    EXPECT_TRUE(f.run->showNextLvl);
}

TEST(Results, TheLastRunOfAnEndlessSeriesPaysABonus) {
    RunFixture f;
    f.store.SetInt("gwk_gameType", 3);
    f.store.SetInt("gwk_currentLvlEndless", 28);  // 8 needed of 9
    f.store.SetInt("gwk_endlessPlayClicks", 16);
    f.Get<engine::Button>("ButtonRestartSuccess").SetEnabled(true);
    OpenResult(f, 2, 22);
    // The bonus replaces the 22 coins, so the result is 1000 and not 1022. A later score of 1100
    // gives 1100, without the bonus on top.
    EXPECT_EQ(f.run->coinsLast, 1000);
    EXPECT_FALSE(f.On<engine::Button>("ButtonRestartSuccess"));
    // Counting 1000 coins takes 1000 frames; the two extra let it end.
    f.Frames(1002);
    f.bricks->bricksMoved = 9;
    f.bricks->score = 1100;
    f.Frames(1);
    EXPECT_EQ(f.run->coinsLast, 1100);
    EXPECT_TRUE(BannerStarted(f, "Stage3ReachedImage"));
    f.run->ShowNextLvl();
    EXPECT_FALSE(NextLevelShown(f)) << "the series is over";
}

TEST(Results, TheDailyChallengePaysPerHitWithoutAClaimOffer) {
    RunFixture f;
    f.store.SetInt("gwk_gameType", 4);
    f.store.SetInt("gwk_currentLvlDaily", 2);
    f.Get<engine::Button>("ButtonRestartSuccess").SetEnabled(true);
    OpenResult(f, 46, 500);
    // The daily wall pays 20 a hit whatever the score of 500 says: 46 hits give 920, all 47 give
    // 940. The target is all 47, so 46 still lose.
    EXPECT_EQ(f.run->coinsLast, 920);
    EXPECT_EQ(f.run->coinsMaxLast, 940);
    EXPECT_EQ(f.run->hitTargetLast, 47);
    EXPECT_FALSE(f.On<engine::Button>("ButtonClaimDefault"));
    EXPECT_FALSE(f.On<engine::Button>("ButtonRestartSuccess"));
    EXPECT_EQ(f.store.GetInt("gwk_restartCounter"), 0);
    f.Frames(1000);
    EXPECT_FALSE(f.run->showNextLvl);
    EXPECT_EQ(f.Get<engine::Image>("FillSliderActual").color, f.run->redColor);
}

TEST(Results, TheClaimOfferShowsTheCoinsAndTheirMultiple) {
    RunFixture f;
    f.SetStandardLevel(1, 3);
    f.Get<engine::Button>("ButtonRestartSuccess").SetEnabled(true);
    f.Get<engine::Button>("ButtonMenuSuccess").SetEnabled(true);
    OpenResult(f, 5, 45);
    EXPECT_TRUE(f.On<engine::Button>("ButtonClaimDefault") && f.On<engine::Image>("ImageCoinsClaimDouble"));
    EXPECT_TRUE(f.On<engine::Text>("TextClaimDoubleAd"));
    EXPECT_FALSE(f.On<engine::Button>("ButtonRestartSuccess") || f.On<engine::Button>("ButtonMenuSuccess"));
    EXPECT_EQ(TextOf(f, "TextClaimDefault"), "45");
    // The multiple lies between 5 and 10, so the text is checked against the field: 7 would show
    // 7x45, and DoubleGold would make 315.
    EXPECT_GE(f.run->daugiklis, 5);
    EXPECT_LE(f.run->daugiklis, 10);
    EXPECT_EQ(TextOf(f, "TextClaimDouble"), std::to_string(f.run->daugiklis) + "x45");
    f.run->DoubleGold();
    EXPECT_EQ(f.run->coinsLast, 45 * f.run->daugiklis);
}

TEST(Results, TheRandomModeOffersTheNextLevelAndForgetsTheRepeats) {
    RunFixture f;
    f.store.SetInt("gwk_gameType", 2);
    f.store.SetInt("gwk_restartCounter", 3);
    // Even with no hits the next level is on offer, so the random mode asks for no win.
    OpenResult(f, 0, 0);
    EXPECT_TRUE(f.run->showNextLvl);
    EXPECT_TRUE(f.On<engine::Button>("ButtonClaimDefault"));
    EXPECT_EQ(f.store.GetInt("gwk_restartCounter"), 0);
}

TEST(Results, ReplayingTheSameLevelCountsRepeatsFromLevelTwoOn) {
    struct Case {
        int level;
        bool sameAsLast;
        int counted;
    };
    // Level 1 does not count as a repeat. For level 2 after a stored 3 the first result counts 0,
    // and the second, now the same level, counts 1.
    for (Case c : {Case{1, true, 0}, Case{2, true, 1}, Case{2, false, 0}, Case{57, true, 1}}) {
        // The start is put off until Begin, so that the stored position can be prepared first.
        RunFixture f(false);
        // Right after launch the previous result is taken to be the stored position.
        f.store.SetInt("gwk_firstTime", 1);
        f.SetStandardLevel(1, c.sameAsLast ? c.level : c.level + 1);
        f.Begin();
        f.SetStandardLevel(1, c.level);
        OpenResult(f, 0, 0);
        EXPECT_EQ(f.store.GetInt("gwk_restartCounter"), c.counted) << c.level;
        OpenResult(f, 0, 0);
        EXPECT_EQ(f.store.GetInt("gwk_restartCounter"), c.level >= 2 ? c.counted + 1 : 0) << c.level;
    }
}

TEST(Results, TheThirdRepeatOffersTheSkipOncePerAttempt) {
    struct Case {
        int gameType, repeats, unlockNotice;
        bool offered;
    };
    // The offer needs exactly 3 repeats, the standard mode and no pending unlock notice; the last
    // three cases each break one of these.
    for (Case c : {Case{1, 3, 0, true}, Case{1, 4, 0, false}, Case{1, 3, 1, false}, Case{2, 3, 0, false}}) {
        RunFixture f;
        f.store.SetInt("gwk_gameType", c.gameType);
        OpenResult(f, 0, 0);
        // Set after opening, because OnSuccess updates the counter itself.
        f.store.SetInt("gwk_restartCounter", c.repeats);
        f.store.SetInt("gwk_showLevelDialog", c.unlockNotice);
        f.Frames(2);
        EXPECT_EQ(f.controls->skipLvlDialog, c.offered)
            << c.gameType << " " << c.repeats << " " << c.unlockNotice;
        EXPECT_EQ(f.On<engine::Image>("SkipLvlDialog"), c.offered);
        if (!c.offered) continue;
        EXPECT_EQ(TextOf(f, "SkipLvlText"), "Skip level?");
        // The counter still stands at 3, so what keeps the dialog closed is that this attempt has
        // had its offer.
        f.Get<engine::Image>("SkipLvlDialog").SetEnabled(false);
        f.Frames(5);
        EXPECT_FALSE(f.On<engine::Image>("SkipLvlDialog")) << "offered once per attempt";
    }
}

}  // namespace
