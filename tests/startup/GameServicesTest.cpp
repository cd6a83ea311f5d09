/*
 * Drives the leaderboard and the review prompt, both found on the object tagged Internal, against
 * service doubles that record each call and can be told to fail. The leaderboard tests check what
 * reaches the client and what is logged, with sign-in coming before any report. The review tests
 * step frames through a wait, a flow request and a launch, and check how long the flow is held.
 */
#include <gtest/gtest.h>

#include "AppReview.h"
#include "Leaderboard.h"
#include "support/StartupFixture.h"

namespace {
Leaderboard& Board(StartupFixture& f) {
    return *f.scene->FindWithTag("Internal")->GetComponent<Leaderboard>();
}
AppReview& Review(StartupFixture& f) {
    return *f.scene->FindWithTag("Internal")->GetComponent<AppReview>();
}
}  // namespace

TEST(Leaderboard, SignedOutReportsReachNoClient) {
    StartupFixture f;
    Board(f).OnAddScoreToLeaderBoard(100);
    Board(f).OnAchievementUnlockedGuru();
    EXPECT_TRUE(f.services.games.scores.empty());
    EXPECT_TRUE(f.services.games.achievements.empty());
    EXPECT_TRUE(f.log.lines().empty() || !f.Logged("Update Score Fail"));
}

TEST(Leaderboard, ReportsAndTheirLogLines) {
    // A new fixture for each outcome keeps the recorded lists at one entry apiece.
    for (bool ok : {true, false}) {
        StartupFixture f;
        Board(f).LogIn();
        ASSERT_TRUE(Board(f).IsAuthenticated());
        EXPECT_TRUE(f.Logged("Login Sucess"));
        // The outcome changes only the log line: the client records the score and the achievement
        // either way.
        f.services.games.reportsSucceed = ok;
        // A score of zero is still sent, not skipped as empty.
        Board(f).OnAddScoreToLeaderBoard(0);
        Board(f).OnAchievementUnlockedStage2();
        Board(f).OnShowLeaderBoard();
        ASSERT_EQ(f.services.games.scores.size(), 1u);
        EXPECT_EQ(f.services.games.scores[0], (std::pair<std::string, std::int64_t>{"coins", 0}));
        ASSERT_EQ(f.services.games.achievements.size(), 1u);
        EXPECT_EQ(f.services.games.achievements[0].first, Board(f).ids().achievement_stage_2);
        EXPECT_EQ(f.services.games.achievements[0].second, 100.0);
        EXPECT_EQ(f.services.games.leaderboardsShown, std::vector<std::string>{"coins"});
        EXPECT_TRUE(f.Logged(ok ? "Update Score Success" : "Update Score Fail"));
        EXPECT_TRUE(f.Logged(ok ? "Update achievement Success" : "Update achievement Fail"));
    }
}

TEST(Leaderboard, FailedSignInOnlyLogs) {
    StartupFixture f;
    f.services.games.signInSucceeds = false;
    Board(f).LogIn();
    EXPECT_TRUE(f.Logged("Login failed"));
    EXPECT_FALSE(Board(f).IsAuthenticated());
    // The key stays absent altogether, so a failed sign-in leaves no trace in the store.
    EXPECT_FALSE(f.store.HasKey("gwk_signedGooglePlay"));
}

TEST(AppReview, WaitsOneSecondOfGameTimeThenRequestsAndLaunches) {
    StartupFixture f;
    Review(f).Review();
    // The client is created at once, before the wait begins.
    EXPECT_EQ(f.services.review.clientsCreated, 1);
    // 59 frames of 1/60 s stop just short of the second; the two that follow pass it with a frame
    // to spare for rounding.
    f.Frames(59);
    EXPECT_EQ(f.services.review.flowsRequested, 0);
    f.Frames(2);
    EXPECT_EQ(f.services.review.flowsRequested, 1);
    EXPECT_EQ(f.services.review.flowsLaunched, 1);
    EXPECT_FALSE(Review(f).playReviewInfo().has_value());
    // The routine has to end by itself once the launch is done.
    EXPECT_EQ(f.scene->runningRoutines(), 0u);
}

TEST(AppReview, ARefusedFlowIsNeverLaunched) {
    StartupFixture f;
    f.services.review.requestFails = true;
    Review(f).Review();
    // Well past the one-second wait, so a launch would have happened by now if the refusal were
    // ignored.
    f.Frames(70);
    EXPECT_EQ(f.services.review.flowsRequested, 1);
    EXPECT_EQ(f.services.review.flowsLaunched, 0);
    EXPECT_FALSE(Review(f).playReviewInfo().has_value());
}

TEST(AppReview, HoldsTheFlowUntilTheLaunchCompletes) {
    StartupFixture f;
    // Each stage now waits for CompletePending: the first call finishes the request and the second
    // the launch. The frame after each lets the waiting routine resume and act on it.
    f.services.review.autoComplete = false;
    Review(f).Review();
    f.Frames(61);
    f.services.review.CompletePending();
    f.Frames(1);
    EXPECT_EQ(f.services.review.flowsLaunched, 1);
    EXPECT_TRUE(Review(f).playReviewInfo().has_value());
    f.services.review.CompletePending();
    f.Frames(1);
    EXPECT_FALSE(Review(f).playReviewInfo().has_value());
}

TEST(AppReview, StandsStillAtTimeScaleZeroAndRunsRequestsSideBySide) {
    StartupFixture f;
    f.scene->time().SetTimeScale(0);
    Review(f).Review();
    Review(f).Review();
    // Each call gets a client of its own, and neither replaces the other's wait.
    EXPECT_EQ(f.services.review.clientsCreated, 2);
    // At normal speed 200 frames would be over three seconds, so only the time scale holds the
    // requests back.
    f.Frames(200);
    EXPECT_EQ(f.services.review.flowsRequested, 0);
    f.scene->time().SetTimeScale(1);
    // None of the frozen frames counted towards the wait, so a full second is still needed.
    f.Frames(61);
    EXPECT_EQ(f.services.review.flowsRequested, 2);
    EXPECT_EQ(f.services.review.flowsLaunched, 2);
}
