#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/DebugLog.h"
#include "engine/storage/MemoryStore.h"
#include "engine/storage/SqliteStore.h"
#include "engine/storage/StoreTransaction.h"
#include "storage/StoreFolder.h"

using engine::SqliteStore;
using engine::StoreTransaction;

namespace {

constexpr int kPrice = 250;
constexpr int kWorth = 1000;  // the coins plus the price of the ball while it is owned

// A purchase and its refund, as the shop writes them: the coins and the ball in one action.
void Buy(engine::KeyValueStore& store, bool own) {
    StoreTransaction purchase(store);
    store.SetInt("gwk_currentCoins", store.GetInt("gwk_currentCoins") + (own ? -kPrice : kPrice));
    StoreTransaction unlock(store);  // a handler called from the handler joins it
    store.SetInt("gwk_ballUnlocked2", own ? 1 : 0);
}

class Transaction : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.ok()); }
    storetest::StoreFolder folder;
    std::string path = folder.File("progress.db");
    engine::DebugLog log;
};

TEST_F(Transaction, ReadsInsideSeeItsWritesAndOthersSeeThemOnlyWhenTheOutermostCloses) {
    auto game = SqliteStore::Open(path, log);
    auto tool = SqliteStore::Open(path, log);
    game->SetInt("gwk_currentCoins", kWorth);
    {
        StoreTransaction purchase(*game);
        game->SetInt("gwk_currentCoins", game->GetInt("gwk_currentCoins") - kPrice);
        EXPECT_EQ(game->GetInt("gwk_currentCoins"), kWorth - kPrice);
        {
            StoreTransaction unlock(*game);
            game->SetInt("gwk_ballUnlocked2", 1);
        }
        EXPECT_EQ(tool->GetInt("gwk_currentCoins"), kWorth);
        EXPECT_FALSE(tool->HasKey("gwk_ballUnlocked2"));
    }
    EXPECT_EQ(tool->GetInt("gwk_currentCoins"), kWorth - kPrice);
    EXPECT_EQ(tool->GetInt("gwk_ballUnlocked2"), 1);
    EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
}

TEST_F(Transaction, MemoryStoreTakesTheSameCalls) {
    engine::MemoryStore store;
    store.SetInt("gwk_currentCoins", kWorth);
    Buy(store, true);
    EXPECT_EQ(store.GetInt("gwk_currentCoins"), kWorth - kPrice);
    EXPECT_EQ(store.GetInt("gwk_ballUnlocked2"), 1);
}

// However a kill falls, the file holds the coins and the ball of before or after a purchase, and
// the commit it stopped is undone without a word.
TEST_F(Transaction, AKillAtAnyMomentLeavesAWholePurchaseOrNone) {
    {
        auto store = SqliteStore::Open(path, log);
        store->SetInt("gwk_currentCoins", kWorth);
        store->SetInt("gwk_ballUnlocked2", 0);
    }
    for (int round = 0; round < 40; ++round) {
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(started[0]);
            engine::DebugLog childLog;
            auto store = SqliteStore::Open(path, childLog);
            if (write(started[1], "!", 1) != 1) _exit(1);
            for (;;) Buy(*store, store->GetInt("gwk_ballUnlocked2") != 1);
        }
        close(started[1]);
        char ready = 0;
        ASSERT_EQ(read(started[0], &ready, 1), 1);
        close(started[0]);
        usleep(static_cast<useconds_t>(round * 631 % 4000));
        kill(child, SIGKILL);
        ASSERT_EQ(waitpid(child, nullptr, 0), child);

        auto store = SqliteStore::Open(path, log);
        const int owned = store->GetInt("gwk_ballUnlocked2");
        EXPECT_TRUE(owned == 0 || owned == 1) << "round " << round;
        EXPECT_EQ(store->GetInt("gwk_currentCoins") + owned * kPrice, kWorth) << "round " << round;
    }
    EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
    EXPECT_TRUE(folder.Entries("progress.db.").empty());
}

// A file that refuses a write in the middle of an action keeps none of it; the session plays
// on in memory with all of it.
TEST_F(Transaction, AWriteRefusedHalfWayKeepsNoneOfItOnDiskAndAllOfItInPlay) {
    {
        auto store = SqliteStore::Open(path, log);
        store->SetInt("gwk_currentCoins", kWorth);
    }
    const std::string before = storetest::ReadBytes(path);
    auto withFullDisk = [this] {
        auto store = SqliteStore::Open(path, log);
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1, 1};
        setrlimit(RLIMIT_FSIZE, &limit);
        Buy(*store, true);
        const bool inPlay = store->GetInt("gwk_currentCoins") == kWorth - kPrice &&
                            store->GetInt("gwk_ballUnlocked2") == 1 &&
                            !dynamic_cast<SqliteStore&>(*store).saving() && log.lines().size() == 1;
        std::exit(inPlay ? 0 : 1);
    };
    EXPECT_EXIT(withFullDisk(), testing::ExitedWithCode(0), "");
    EXPECT_TRUE(storetest::ReadBytes(path) == before) << "the file was written";
}

}  // namespace
