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
