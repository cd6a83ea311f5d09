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

// Enough keys in one transaction to overflow a small page cache: SQLite then syncs the journal
// and writes pages into the file before the commit, which a kill leaves half done.
constexpr const char* kSpillingChange =
    "PRAGMA cache_size=2; BEGIN;"
    "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 1999) "
    "INSERT OR REPLACE INTO prefs SELECT 'gwk_key' || i, zeroblob(200) FROM n;"
    "UPDATE prefs SET value = 1 WHERE key = 'gwk_currentCoins';";

// The journal a game killed in the middle of a large commit leaves beside the file at path
// (the file is then half written).
std::string KilledInACommit(const std::string& path) {
    pid_t child = fork();
    if (child == 0) {
        sqlite3* db = nullptr;
        sqlite3_open(path.c_str(), &db);
        sqlite3_exec(db, kSpillingChange, nullptr, nullptr, nullptr);
        raise(SIGKILL);
    }
    waitpid(child, nullptr, 0);
    return storetest::ReadBytes(path + "-journal");
}

void WriteProgress(const std::string& path, int coins, int level, int commits = 1) {
    engine::DebugLog log;
    auto store = SqliteStore::Open(path, log);
    for (int i = 0; i < commits; ++i) store->SetInt("gwk_currentCoins", coins - commits + 1 + i);
    store->SetInt("gwk_currentLvlStg1", level);
}

// A journal that rolled back into a file with the player's 990 coins and level 2 would give
// them what another file held.
struct Stranger {
    std::string name;
    std::string why;  // a part of the reason the line gives
    std::function<std::string(const storetest::StoreFolder&, const std::string& path)> journal;
};

void PrintTo(const Stranger& stranger, std::ostream* out) {
    *out << stranger.name;
}

class ForeignRollbackJournal : public testing::TestWithParam<Stranger> {
protected:
    void SetUp() override { ASSERT_TRUE(folder.ok()); }
    storetest::StoreFolder folder;
    std::string path = folder.File("progress.db");
    engine::DebugLog log;
};

TEST_P(ForeignRollbackJournal, IsCopiedAsideWithTheFileAndLeftOut) {
    const std::string journal = GetParam().journal(folder, path);
    ASSERT_GE(journal.size(), 28u);
    WriteProgress(path, 990, 2, 5);
    storetest::WriteBytes(path + "-journal", journal);
    const std::string saved = storetest::ReadBytes(path);

    {
        auto store = SqliteStore::Open(path, log);
        EXPECT_EQ(store->GetInt("gwk_currentCoins"), 990);
        EXPECT_EQ(store->GetInt("gwk_currentLvlStg1"), 2);
        EXPECT_FALSE(store->HasKey("gwk_key7"));
        store->SetInt("gwk_currentCoins", 991);
    }
    ASSERT_EQ(log.lines().size(), 1u);
    const std::string& line = log.lines().front().text;
    EXPECT_NE(line.find(path + "-journal is not the journal of " + path + " (" + GetParam().why),
              std::string::npos)
        << line;
    const std::vector<std::string> kept = folder.Entries("progress.db.journal-");
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[1], kept[0] + "-journal");
    EXPECT_NE(line.find(kept[0]), std::string::npos) << line;
    EXPECT_TRUE(storetest::ReadBytes(folder.File(kept[0])) == saved) << "the copy of the file differs";
    EXPECT_TRUE(storetest::ReadBytes(folder.File(kept[1])) == journal) << "the copy of the journal differs";
    EXPECT_FALSE(std::filesystem::exists(path + "-journal"));
    EXPECT_EQ(SqliteStore::Open(path, log)->GetInt("gwk_currentCoins"), 991);
    EXPECT_EQ(log.lines().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Journals, ForeignRollbackJournal,
    testing::Values(
        // A copy of the same save from earlier on, killed in its own commit.
        Stranger{"OfAnOlderCopy", "it was taken when the file had been written",
                 [](const auto& folder, const std::string&) {
                     const std::string copy = folder.File("older.db");
                     WriteProgress(copy, 198, 1);
                     return KilledInACommit(copy);
                 }},
        // The file's own journal from long ago, put back by a restore.
        Stranger{"StaleOfThisFile", "it was taken when the file had been written",
                 [](const auto&, const std::string& path) {
                     WriteProgress(path, 495, 1);
                     std::string journal = KilledInACommit(path);
                     std::filesystem::remove(path + "-journal");
                     std::filesystem::remove(path);
                     WriteProgress(path, 495, 1);
                     return journal;
                 }},
        Stranger{"OfAnotherPlayer", "it was taken when the file had been written",
                 [](const auto& folder, const std::string&) {
                     const std::string other = folder.File("other.db");
                     WriteProgress(other, 297, 9, 2);
                     return KilledInACommit(other);
                 }},
        // Only a header, as a new file's first commit writes it: replayed, it empties the file.
        Stranger{"OfANewFile", "it was taken of a new file",
                 [](const auto&, const std::string&) {
                     std::string header(512, '\0');
                     const unsigned char start[28] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7, 0, 0,
                                                      0,    0,    0x12, 0x34, 0x56, 0x78, 0,    0,    0, 0,
                                                      0,    0,    0x10, 0,    0,    0,    0x10, 0};
                     header.replace(0, sizeof start, reinterpret_cast<const char*>(start), sizeof start);
                     return header;
                 }},
        Stranger{"WithSmallerPages", "it keeps pages of 512 bytes, the file 4096",
                 [](const auto& folder, const std::string&) {
                     const std::string other = folder.File("small-pages.db");
                     storetest::RunSql(other,
                                       (std::string("PRAGMA page_size=512;") + storetest::kProgressLayout +
                                        "INSERT INTO prefs VALUES('gwk_currentCoins', 5);")
                                           .c_str());
                     return KilledInACommit(other);
                 }}),
    [](const testing::TestParamInfo<Stranger>& info) { return info.param.name; });

// The commit the game was killed in is the one journal that must roll back.
TEST(OwnRollbackJournal, UndoesTheInterruptedCommitWithoutAWord) {
    storetest::StoreFolder folder;
    ASSERT_TRUE(folder.ok());
    const std::string path = folder.File("progress.db");
    WriteProgress(path, 990, 2, 3);
    ASSERT_FALSE(KilledInACommit(path).empty());

    engine::DebugLog log;
    auto store = SqliteStore::Open(path, log);
    EXPECT_EQ(store->GetInt("gwk_currentCoins"), 990);
    EXPECT_EQ(store->GetInt("gwk_currentLvlStg1"), 2);
    EXPECT_FALSE(store->HasKey("gwk_key7"));
    EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
    EXPECT_TRUE(folder.Entries("progress.db.").empty());
}

}  // namespace
