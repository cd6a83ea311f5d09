#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "engine/core/DebugLog.h"
#include "engine/storage/SqliteStore.h"
#include "storage/StoreFolder.h"

using engine::SqliteStore;

namespace {

// Another program's database with its write-ahead journal still full: the journal is copied
// while its database is open, as a backup or a sync tool would find it.
std::string ForeignJournalBytes(const storetest::StoreFolder& folder) {
    const std::string other = folder.File("other.db");
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(other.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db,
                           "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;"
                           "CREATE TABLE notes(body TEXT); INSERT INTO notes VALUES('shopping: eggs, milk');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    std::string bytes = storetest::ReadBytes(other + "-wal");
    sqlite3_close(db);
    return bytes;
}

struct Saved {
    std::string name;
    std::function<void(const std::string& path)> write;  // coins 12345 and level 7
};

void PrintTo(const Saved& saved, std::ostream* out) {
    *out << saved.name;
}

class ForeignJournal : public testing::TestWithParam<Saved> {
protected:
    void SetUp() override { ASSERT_TRUE(folder.ok()); }
    storetest::StoreFolder folder;
    std::string path = folder.File("progress.db");
    engine::DebugLog log;
};

TEST_P(ForeignJournal, IsLeftOutAndKeptAsideWithACopyOfTheFile) {
    GetParam().write(path);
    ASSERT_FALSE(std::filesystem::exists(path + "-wal"));
    const std::string saved = storetest::ReadBytes(path);
    const std::string journal = ForeignJournalBytes(folder);
    ASSERT_FALSE(journal.empty());
    storetest::WriteBytes(path + "-wal", journal);

    {
        auto store = SqliteStore::Open(path, log);
        EXPECT_EQ(store->GetInt("gwk_currentCoins"), 12345);
        EXPECT_EQ(store->GetInt("gwk_currentLvlStg1"), 7);
        store->SetInt("gwk_currentCoins", 12346);
    }
    ASSERT_EQ(log.lines().size(), 1u);
    const std::string& line = log.lines().front().text;
    EXPECT_EQ(log.lines().front().level, engine::LogLevel::Error);
    EXPECT_NE(line.find(path + "-wal is not the journal of " + path), std::string::npos) << line;

    const std::vector<std::string> kept = folder.Entries("progress.db.wal-");
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[1], kept[0] + "-wal");
    EXPECT_NE(line.find(kept[0]), std::string::npos) << line;
    EXPECT_TRUE(storetest::ReadBytes(folder.File(kept[0])) == saved) << "the copy of the file differs";
    EXPECT_TRUE(storetest::ReadBytes(folder.File(kept[1])) == journal) << "the copy of the journal differs";
    EXPECT_FALSE(std::filesystem::exists(path + "-wal"));
    EXPECT_EQ(SqliteStore::Open(path, log)->GetInt("gwk_currentCoins"), 12346);
}

INSTANTIATE_TEST_SUITE_P(
    Saves, ForeignJournal,
    testing::Values(Saved{"ByThisVersion",
                          [](const std::string& path) {
                              engine::DebugLog log;
                              auto store = SqliteStore::Open(path, log);
                              store->SetInt("gwk_currentCoins", 12345);
                              store->SetInt("gwk_currentLvlStg1", 7);
                          }},
                    // Earlier versions kept the file with a write-ahead journal, which the header
                    // still says; the journal was folded in and removed when the game closed.
                    Saved{"ByAnEarlierVersion",
                          [](const std::string& path) {
                              storetest::RunSql(path, (std::string("PRAGMA journal_mode=WAL;") +
                                                       storetest::kProgressLayout +
                                                       "INSERT INTO prefs VALUES('gwk_currentCoins', 12345);"
                                                       "INSERT INTO prefs VALUES('gwk_currentLvlStg1', 7);")
                                                          .c_str());
                          }}),
    [](const testing::TestParamInfo<Saved>& info) { return info.param.name; });

// An earlier version killed in play left its last writes in its own journal: they are the
// player's, so they are read, and since nothing can prove whose journal it is, both files are
// also kept aside.
TEST(OwnJournalOfAnEarlierVersion, IsReadAndKeptAside) {
    storetest::StoreFolder folder;
    ASSERT_TRUE(folder.ok());
    const std::string path = folder.File("progress.db");
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        sqlite3* db = nullptr;
        sqlite3_open(path.c_str(), &db);
        sqlite3_exec(db,
                     (std::string("PRAGMA journal_mode=WAL;") + storetest::kProgressLayout +
                      "PRAGMA wal_checkpoint; INSERT INTO prefs VALUES('gwk_currentCoins', 12345);")
                         .c_str(),
                     nullptr, nullptr, nullptr);
        raise(SIGKILL);
    }
    ASSERT_EQ(waitpid(child, nullptr, 0), child);
    ASSERT_TRUE(std::filesystem::exists(path + "-wal"));

    engine::DebugLog log;
    EXPECT_EQ(SqliteStore::Open(path, log)->GetInt("gwk_currentCoins"), 12345);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines().front().text.find("may not be the journal"), std::string::npos)
        << log.lines().front().text;
    EXPECT_EQ(folder.Entries("progress.db.wal-").size(), 2u);
    // Kept now without one: the next start has nothing to doubt.
    EXPECT_FALSE(std::filesystem::exists(path + "-wal"));
    EXPECT_EQ(SqliteStore::Open(path, log)->GetInt("gwk_currentCoins"), 12345);
    EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace
