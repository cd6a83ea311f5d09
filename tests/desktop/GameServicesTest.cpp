#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "TempFolder.h"
#include "engine/core/DebugLog.h"
#include "engine/platform/desktop/DesktopServices.h"
#include "engine/platform/desktop/LocalGameServices.h"
#include "engine/platform/desktop/LocalServicesDatabase.h"

using namespace engine;

namespace {

struct Services {
    explicit Services(const std::string& path, bool signIn = true, const std::string& player = "ana")
        : db(path, log), games(db, log, signIn, player) {
        games.Activate();
    }
    // The callback writes to a local variable, so it has to run before this returns; the single
    // Tick delivers it. No answer by then counts as a refusal.
    bool SignIn() {
        std::optional<bool> answer;
        games.Authenticate([&](bool ok) { answer = ok; });
        EXPECT_FALSE(answer) << "answered inside the call";
        games.Tick();
        return answer.value_or(false);
    }
    // Reports to the "coins" board and needs SignIn first, or the answer is false. True means the
    // report was accepted, not that it became the player's best.
    bool Report(std::int64_t score) {
        std::optional<bool> answer;
        games.ReportScore(score, "coins", [&](bool ok) { answer = ok; });
        games.Tick();
        return answer.value_or(false);
    }
    // Declaration order matters here: the database takes the log, and the games take both, so each
    // must exist before the next is constructed.
    DebugLog log;
    LocalServicesDatabase db;
    LocalGameServices games;
};

}  // namespace

TEST(LocalGameServices, SignInAnswersAsTheCommandLineSaysOnTheNextFrame) {
    Services ok(":memory:", true);
    EXPECT_TRUE(ok.SignIn());
    EXPECT_TRUE(ok.games.IsAuthenticated());
    Services refused(":memory:", false);
    EXPECT_FALSE(refused.SignIn());
    EXPECT_FALSE(refused.games.IsAuthenticated());
    EXPECT_FALSE(refused.Report(10)) << "reports need a signed-in player";
}

TEST(LocalGameServices, TheBoardKeepsEachPlayersBestInItsOwnTableBesideTheProgress) {
    desktoptest::TempFolder folder;
    const std::string file = folder.File("services.db");
    {
        // Both players have the same file open at once. The block closes both before the file is
        // opened afresh below, so the scores read there come from the disk.
        Services ana(file, true, "ana");
        ana.SignIn();
        EXPECT_TRUE(ana.Report(300));
        EXPECT_TRUE(ana.Report(120));  // lower: the best stays
        Services ben(file, true, "ben");
        ben.SignIn();
        EXPECT_TRUE(ben.Report(500));
    }
    EXPECT_TRUE(std::filesystem::exists(file));
    DebugLog log;
    LocalServicesDatabase db(file, log);
    std::vector<ScoreRow> top = db.TopScores("coins", 10);
    ASSERT_EQ(top.size(), 2u);
    // Rows come highest first: ben's 500, then ana's 300, her later 120 having changed nothing.
    // That makes ana's rank 2.
    EXPECT_EQ(top[0].player, "ben");
    EXPECT_EQ(top[0].score, 500);
    EXPECT_EQ(top[1].score, 300);
    EXPECT_EQ(db.PlayerScore("coins", "ana")->rank, 2);
    EXPECT_FALSE(db.PlayerScore("coins", "carl"));
    EXPECT_TRUE(db.TopScores("other", 10).empty());
}

TEST(LocalGameServices, AchievementsKeepTheTimeTheyWereFirstReached) {
    Services s(":memory:");
    s.SignIn();
    std::vector<bool> answers;
    // All three reports are queued before one Tick answers them, and they share one row, which
    // ends at 100 percent.
    for (double percent : {40.0, 100.0, 100.0})
        s.games.ReportProgress("guru", percent, [&](bool ok) { answers.push_back(ok); });
    s.games.Tick();
    EXPECT_EQ(answers, (std::vector<bool>{true, true, true}));
    std::vector<AchievementRow> rows = s.db.Achievements();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].percent, 100);
    // The time itself differs on each run, so only its length is compared with the expected form.
    EXPECT_EQ(rows[0].reachedAt.size(), std::string("2026-01-01T00:00:00Z").size());
    // Recording it again succeeds but must leave the first time in place.
    EXPECT_TRUE(s.db.RecordAchievement("guru", 100, "later"));
    EXPECT_NE(s.db.Achievements()[0].reachedAt, "later");
}

TEST(LocalGameServices, TheLeaderboardScreenShowsThePlayersRankAndCloses) {
    Services s(":memory:", true, "ana");
    s.SignIn();
    s.Report(250);
    s.games.ShowLeaderboard("coins");
    LeaderboardOverlay& screen = s.games.overlay();
    ASSERT_TRUE(screen.open());
    bool rank = false, row = false;
    // The layout is searched by text, so the test does not depend on the order or position of the
    // items.
    for (const OverlayItem& item : screen.Layout()) {
        rank |= item.text == "Your rank: #1";
        row |= item.text == "250";
    }
    EXPECT_TRUE(rank);
    EXPECT_TRUE(row);
    screen.OnBack();
    EXPECT_FALSE(screen.open());
}

// The folder does not exist, so opening fails and is logged, yet scores can still be written and
// read back through the same object.
TEST(LocalServicesDatabase, AFileThatCannotBeOpenedKeepsRecordsForTheRun) {
    DebugLog log;
    LocalServicesDatabase db("/nonexistent-folder/services.db", log);
    EXPECT_FALSE(log.lines().empty());
    EXPECT_TRUE(db.SubmitScore("coins", "ana", 5));
    EXPECT_EQ(db.TopScores("coins", 1).at(0).score, 5);
}

// The window command and its loop both hand the services the game's log: what the services found
// at start-up (a damaged file moved aside) is in it once.
TEST(DesktopServices, TheirStartUpLinesReachTheGameLogOnce) {
    desktoptest::TempFolder data;
    std::ofstream(data.File("services.db"), std::ios::binary) << std::string(4096, 'x');
    DesktopServices services({data.path(), "ok", true, "ana"});
    DebugLog log;
    services.UseLog(log);
    services.UseLog(log);
    const auto& lines = log.lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const LogLine& l) { return l.text.starts_with("SERVICES:"); }),
              1);
}
