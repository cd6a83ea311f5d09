/*
 * Covers the ways out of an attempt or its result screen: pausing, restarting, going back to the
 * menu and quitting the game. The tests start an attempt through the fixture, mostly finish it
 * with a given number of coins, then press a button or call its handler. They check that the coins
 * of a run are added once, that the endless counters start over and that the flags and cameras
 * match the screen shown. The store carries values across these steps, so keys are set before the
 * step that reads them.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/platform/headless/RecordingAnalytics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "menu/MenuFixture.h"

TEST(InGameMenu, PauseAndResumeSwitchOnlyTheDialogAndItsFlag) {
    MenuFixture f;
    f.StartAttempt();
    f.menu->PauseGame();
    EXPECT_TRUE(f.controls->pauseDialogActive);
    for (const char* name : {"PauseDialog", "PauseYesButton", "PauseNoButton"})
        EXPECT_TRUE(f.Shown<engine::Image>(name)) << name;
    EXPECT_TRUE(f.Shown<engine::Text>("PauseText"));
    // Pausing does not stop the game: isPlaying stays true and the time scale stays 1. Code that
    // needs to know about a pause has to look at pauseDialogActive.
    EXPECT_TRUE(f.controls->isPlaying);
    EXPECT_EQ(f.scene->time().timeScale(), 1);
    EXPECT_TRUE(f.Click("PauseNoButton"));
    EXPECT_FALSE(f.controls->pauseDialogActive);
    EXPECT_FALSE(f.Shown<engine::Image>("PauseDialog"));
    EXPECT_FALSE(f.Shown<engine::Button>("PauseYesButton"));
    EXPECT_TRUE(f.controls->isPlaying);

    f.menu->HidePauseDialog();  // not shown: only the flag is cleared again
    EXPECT_FALSE(f.controls->pauseDialogActive);
}

TEST(InGameMenu, RestartStoresTheRunOnceAndStartsTheSameLevelAfresh) {
    MenuFixture f;
    f.SetStandardLevel(1, 3);
    f.StartAttempt();
    f.store.SetInt("gwk_currentCoins", 50);
    f.FinishRun(120, 7);
    // Values other than 0, so that the checks after the restart can show that both were reset.
    f.bricks->bricksMoved = 4;
    f.bricks->score = 120;
    f.menu->ShowSuccessButtons();
    EXPECT_TRUE(f.Click("ButtonRestartSuccess"));
    // 50 stored coins plus 120 from the run. coinsLast is then 0, which is why the second restart
    // below adds nothing and the total stays 170.
    EXPECT_EQ(f.Coins(), 170);
    EXPECT_EQ(f.run->coinsLast, 0);
    EXPECT_EQ(f.bricks->bricksMoved, 0);
    EXPECT_EQ(f.bricks->score, 0);
    EXPECT_EQ(f.store.GetInt("gwk_currentLvlStg1"), 3);
    EXPECT_TRUE(f.controls->isPlaying);
    EXPECT_FALSE(f.MenuCanvasOn());
    f.menu->OnRestartClick();
    EXPECT_EQ(f.Coins(), 170) << "a fresh run adds nothing";
}

TEST(InGameMenu, BackToTheMenuOpensTheLevelMapOnlyWhileAnUnlockIsAnnounced) {
    // Both values run through the same steps; just the level map may differ between them. The
    // announcement flag reads 0 afterwards in either case, so the map opens once per announcement.
    for (int announce : {1, 0}) {
        MenuFixture f;
        f.store.SetInt("gwk_gameType", 3);
        f.store.SetInt("gwk_endlessPlayClicks", 4);
        f.store.SetInt("gwk_currentStageEndless", 2);
        f.StartAttempt();
        f.FinishRun(30, 5);
        f.store.SetInt("gwk_showLevelDialog", announce);
        f.menu->ShowSuccessButtons();
        EXPECT_TRUE(f.Click("ButtonMenuSuccess"));
        EXPECT_TRUE(f.MenuCanvasOn());
        EXPECT_EQ(f.controls->levelsDialogActive, announce == 1);
        EXPECT_EQ(f.Shown<engine::Image>("LevelsDialog"), announce == 1);
        EXPECT_EQ(f.store.GetInt("gwk_showLevelDialog"), 0);
        EXPECT_FALSE(f.controls->isPlaying);
        EXPECT_TRUE(f.run->chooseCamera->enabled());
        EXPECT_FALSE(f.run->initCamera->enabled());
        // The endless mode starts over: the 4 clicks and stage 2 stored above go back to 0 and 1.
        EXPECT_EQ(f.store.GetInt("gwk_endlessPlayClicks"), 0);
        EXPECT_EQ(f.store.GetInt("gwk_currentStageEndless"), 1);
        EXPECT_EQ(f.Coins(), 30);
    }
}

TEST(InGameMenu, QuitFromAPauseWhileAimingLeavesNoAttemptBehind) {
    MenuFixture f;
    // The abandoned endless run's count is what the set-up sees: six announces stage 2.
    f.store.SetInt("gwk_gameType", 3);
    f.store.SetInt("gwk_endlessPlayClicks", 6);
    f.StartAttempt();
    f.Back();
    // Stops the test here if the pause did not open, since the steps below answer that dialog.
    ASSERT_TRUE(f.controls->pauseDialogActive);
    EXPECT_TRUE(f.Click("PauseYesButton"));
    EXPECT_FALSE(f.controls->pauseDialogActive);
    EXPECT_FALSE(f.Shown<engine::Image>("PauseDialog"));
    EXPECT_FALSE(f.controls->isPlaying);
    EXPECT_TRUE(f.MenuCanvasOn());
    EXPECT_FALSE(f.controls->levelsDialogActive);
    EXPECT_TRUE(f.run->chooseCamera->enabled());
    // The label and the stored values differ on purpose: the text is made from the count of 6
    // before the count goes back to 0 and the stage to 1. Resetting first would lose the
    // announcement.
    EXPECT_EQ(f.TextOf("NewStageType3Text"), "STAGE 2");
    EXPECT_EQ(f.store.GetInt("gwk_currentStageEndless"), 1);
    EXPECT_EQ(f.store.GetInt("gwk_endlessPlayClicks"), 0);
    // With isPlaying false the key no longer pauses, so it falls through to the exit question.
    f.Back();
    EXPECT_TRUE(f.controls->exitDialogActive) << "the next back key asks to leave the game";
    EXPECT_FALSE(f.controls->pauseDialogActive);
}

TEST(InGameMenu, LevelQuitIsReportedForTheFirstStageOfTheStandardModeOfFunnelInstallsOnly) {
    struct Case {
        int stage, type, funnel;
        bool sent;
    };
    // The first case meets all three conditions; each of the others breaks one of them: the stage,
    // the game type (tried with 2 and 4) or the funnel mark.
    for (Case c : {Case{1, 1, 1, true}, Case{2, 1, 1, false}, Case{1, 2, 1, false}, Case{1, 4, 1, false},
                   Case{1, 1, 0, false}}) {
        for (bool viaPause : {false, true}) {
            MenuFixture f;
            f.SetStandardLevel(c.stage, 7);
            f.store.SetInt("gwk_gameType", c.type);
            f.store.SetInt("gwk_funnel_v1_43", c.funnel);
            // Read before the attempt starts, so the expected value is the level the player is
            // about to leave.
            int level = f.bricks->GetCurrentLevel();
            f.StartAttempt();
            // Quitting from the pause and leaving through the menu button must report alike, which
            // makes ten runs in all.
            viaPause ? f.menu->QuitToMenu() : f.menu->OnMenuClick();
            std::vector<engine::AnalyticsEvent> expected;
            if (c.sent) expected.push_back({"level_quit", level});
            std::vector<engine::AnalyticsEvent> quits;
            // Other events may be recorded along the way, so only the quits are collected.
            // Comparing whole lists then also catches a report sent twice or with the wrong level.
            for (const auto& e : f.services.analytics.events)
                if (e.name == "level_quit") quits.push_back(e);
            EXPECT_EQ(quits, expected) << c.stage << " " << c.type << " " << c.funnel << " " << viaPause;
        }
    }
}

TEST(InGameMenu, QuitQuestionLeavesAtOnceAndKeepsTheResultScreensCoins) {
    MenuFixture f;
    f.StartAttempt();
    f.FinishRun(200, 5);
    // Set by hand to put the run on its result screen, because the success buttons are not shown
    // through the menu here.
    f.run->successDialogShowed = true;
    f.menu->OnExitClick();
    EXPECT_TRUE(f.controls->exitDialogActive);
    EXPECT_TRUE(f.Shown<engine::Text>("ExitText"));
    EXPECT_TRUE(f.Click("ExitNoButton"));
    EXPECT_FALSE(f.controls->exitDialogActive);
    EXPECT_FALSE(f.Shown<engine::Image>("ExitDialog"));
    // Answering no must close the dialog without a quit request. The second round repeats the
    // question and answers yes, and the 200 coins have to be in the store by then.
    EXPECT_FALSE(f.scene->application().quitRequested());
    f.menu->OnExitClick();
    EXPECT_TRUE(f.Click("ExitYesButton"));
    EXPECT_TRUE(f.scene->application().quitRequested());
    EXPECT_EQ(f.Coins(), 200);
}
