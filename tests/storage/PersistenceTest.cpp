#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/DebugLog.h"
#include "engine/storage/SqliteStore.h"
#include "storage/StoreFolder.h"

using engine::SqliteStore;
using Pairs = std::vector<std::pair<std::string, std::string>>;

namespace {

class Persistence : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.ok()); }
    void TearDown() override { EXPECT_TRUE(log.lines().empty()) << log.lines().front().text; }

    storetest::StoreFolder folder;
    std::string path = folder.File("progress.db");
    engine::DebugLog log;
};

TEST_F(Persistence, ReopenedStoreHoldsEverythingWritten) {
    {
        auto store = SqliteStore::Open(path, log);
        store->SetInt("gwk_currentCoins", 1200);
        store->SetString("gwk_language", "jp");
        store->SetInt("gwk_language2", 3);
        store->SetString("gwk_language2", "kr");  // the later type wins on disk too
    }
    auto store = SqliteStore::Open(path, log);
    EXPECT_EQ(store->All(),
              (Pairs{{"gwk_currentCoins", "1200"}, {"gwk_language", "jp"}, {"gwk_language2", "kr"}}));
    EXPECT_EQ(store->GetInt("gwk_language2"), 0);
}

// The game process may die between any two frames: each write must already be on its way to
// disk when the call returns, with no close, flush or destructor to help it.
TEST_F(Persistence, WritesSurviveTheGameBeingKilled) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        engine::DebugLog childLog;
        auto store = SqliteStore::Open(path, childLog);
        store->SetInt("gwk_currentCoins", 77);
        store->SetInt("gwk_maxLvlStg1", 12);
        store->SetString("gwk_language", "de");
        raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    auto store = SqliteStore::Open(path, log);
    EXPECT_EQ(store->GetInt("gwk_currentCoins"), 77);
    EXPECT_EQ(store->GetInt("gwk_maxLvlStg1"), 12);
    EXPECT_EQ(store->GetString("gwk_language"), "de");
}

// However the kill falls, every write whose call returned is there, and the file opens clean.
TEST_F(Persistence, EveryAcknowledgedWriteSurvivesAKillAtAnyMoment) {
    for (int round = 0; round < 8; ++round) {
        int acks[2];
        ASSERT_EQ(pipe(acks), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(acks[0]);
            engine::DebugLog childLog;
            auto store = SqliteStore::Open(path, childLog);
            for (int i = store->GetInt("gwk_currentCoins") + 1;; ++i) {
                store->SetInt("gwk_currentCoins", i);
                if (write(acks[1], &i, sizeof i) != sizeof i) _exit(1);
            }
        }
        close(acks[1]);
        int acknowledged = 0, value = 0;
        for (int n = 0; n < 3 + 5 * round && read(acks[0], &value, sizeof value) == sizeof value; ++n)
            acknowledged = value;
        usleep(static_cast<useconds_t>(round * 997 % 5000));  // anywhere inside the next write
        kill(child, SIGKILL);
        while (read(acks[0], &value, sizeof value) == sizeof value) acknowledged = value;
        close(acks[0]);
        ASSERT_EQ(waitpid(child, nullptr, 0), child);

        const int stored = SqliteStore::Open(path, log)->GetInt("gwk_currentCoins");
        EXPECT_GE(stored, acknowledged) << "round " << round;
        EXPECT_LE(stored, acknowledged + 1) << "round " << round;
    }
    EXPECT_TRUE(folder.Entries("progress.db.").empty());
}

// The prefs tool opens the same file while the game runs; both see each other's writes.
TEST_F(Persistence, TwoOpenStoresOnOneFileSeeEachOthersWrites) {
    auto game = SqliteStore::Open(path, log);
    auto tool = SqliteStore::Open(path, log);
    game->SetInt("gwk_currentCoins", 5);
    EXPECT_EQ(tool->GetInt("gwk_currentCoins"), 5);
    tool->SetInt("gwk_currentCoins", 900);
    EXPECT_EQ(game->GetInt("gwk_currentCoins"), 900);
    game->Save();
}

}  // namespace
