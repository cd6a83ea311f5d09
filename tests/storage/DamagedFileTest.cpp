/*
 * Opens SqliteStore on files it cannot use and checks that nothing the player had is lost. Each
 * Damage writes one kind of bad progress.db into a new folder; the fixture remembers its bytes,
 * and the shared test expects one error line, a byte-for-byte backup and a working empty store at
 * the old path. Separate tests cover a file shared with other tables, the journal files that
 * travel with a damaged one, and two damages in a row.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <random>

#include "engine/core/DebugLog.h"
#include "engine/storage/MemoryStore.h"
#include "engine/storage/SqliteStore.h"
#include "storage/StoreFolder.h"

using engine::SqliteStore;

namespace {

// SQLite's default page size, used to aim damage at the start of a page: offset 5 * 4096 = 20480
// is where the sixth page begins.
constexpr std::size_t kPageSize = 4096;

using storetest::RunSql;

// Many keys in one transaction: a store of many pages.
constexpr const char* kManyKeys =
    "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 1999) "
    "INSERT INTO prefs SELECT 'gwk_key' || i, i FROM n;";

// A healthy store of many pages, in the store's layout, closed.
std::string HealthyStoreBytes(const storetest::StoreFolder& folder) {
    // A name of its own, so that this store never mixes with progress.db or the search for its
    // backups.
    const std::string path = folder.File("healthy.db");
    RunSql(path, (std::string(storetest::kProgressLayout) + kManyKeys).c_str());
    return storetest::ReadBytes(path);
}

// One way to spoil the file. make must leave a file at path, because SetUp reads it back at once;
// the folder is for kinds that start from a healthy store.
struct Damage {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must be unique within its suite.
    std::string name;
    std::string reason;  // a part of the reason the error line must give
    std::function<void(const storetest::StoreFolder&, const std::string& path)> make;
};

// GoogleTest finds this by its name and argument type; without it a failure would print the struct
// as raw bytes.
void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

class DamagedFile : public testing::TestWithParam<Damage> {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.ok());
        GetParam().make(folder, path);
        // Read before the test opens the store, since opening moves the file away.
        original = storetest::ReadBytes(path);
    }

    // Must stay above path: members are initialised in the order they are declared, and path is
    // built from folder.
    storetest::StoreFolder folder;
    std::string path = folder.File("progress.db");
    std::string original;
    engine::DebugLog log;
};

TEST_P(DamagedFile, IsMovedAsideAndAFreshStoreTakesItsPlace) {
    auto store = SqliteStore::Open(path, log);
    // A fatal check, because front() on an empty list is undefined.
    ASSERT_EQ(log.lines().size(), 1u);
    const engine::LogLine& line = log.lines().front();
    EXPECT_EQ(line.level, engine::LogLevel::Error);
    EXPECT_NE(line.text.find(path), std::string::npos) << line.text;
    EXPECT_NE(line.text.find(GetParam().reason), std::string::npos) << line.text;

    // The file and the side files that opening it left, under one name.
    const std::vector<std::string> backups = folder.Entries("progress.db.corrupt-");
    ASSERT_FALSE(backups.empty());
    // The plain backup sorts before its side files, whose names only add an ending to it, so the
    // first entry is the common beginning of the rest.
    for (const std::string& backup : backups) EXPECT_TRUE(backup.starts_with(backups.front())) << backup;
    EXPECT_NE(line.text.find(backups.front()), std::string::npos) << line.text;
    // Compared inside EXPECT_TRUE so that a failure prints the short message and not pages of
    // binary data.
    EXPECT_TRUE(storetest::ReadBytes(folder.File(backups.front())) == original) << "the backup differs";

    // A store kept in memory would also look empty and accept the coins, but would forget them;
    // the fallback must be a real file.
    ASSERT_EQ(dynamic_cast<engine::MemoryStore*>(store.get()), nullptr);
    EXPECT_TRUE(store->All().empty());
    store->SetInt("gwk_currentCoins", 3);
    // Closes the store, so that the 3 read next comes from the disk.
    store.reset();
    EXPECT_EQ(SqliteStore::Open(path, log)->GetInt("gwk_currentCoins"), 3);
    // Still the one line from the first opening: the fresh store is accepted without complaint.
    EXPECT_EQ(log.lines().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedFile,
    testing::Values(
        Damage{"RandomBytes", "file is not a database",
               [](const auto&, const std::string& path) {
                   // A fixed seed gives the same bytes on every run.
                   std::mt19937 random(7);
                   std::string bytes(5000, '\0');
                   for (char& c : bytes) c = static_cast<char>(random());
                   storetest::WriteBytes(path, bytes);
               }},
        Damage{"TextFile", "file is not a database",
               [](const auto&, const std::string& path) {
                   std::string lines;
                   for (int i = 0; i < 40; ++i) lines += "gwk_currentCoins=100\ngwk_language=en\n";
                   storetest::WriteBytes(path, lines);
               }},
        Damage{"Empty", "only 0 bytes long",
               [](const auto&, const std::string& path) { storetest::WriteBytes(path, ""); }},
        Damage{"OneByte", "only 1 bytes long",
               [](const auto&, const std::string& path) { storetest::WriteBytes(path, "S"); }},
        Damage{"Truncated", "malformed",
               [](const auto& folder, const std::string& path) {
                   std::string bytes = HealthyStoreBytes(folder);
                   // The first half keeps a valid header, so the file still passes for a database,
                   // but pages that its header counts are gone.
                   storetest::WriteBytes(path, bytes.substr(0, bytes.size() / 2));
               }},
        Damage{"FailsIntegrityCheck", "integrity check: ",
               [](const auto& folder, const std::string& path) {
                   std::string bytes = HealthyStoreBytes(folder);
                   ASSERT_GT(bytes.size(), 8 * kPageSize);
                   // Only the sixth page is hurt. The header on the first page stays valid, so it
                   // takes a check of the whole file to notice.
                   bytes.replace(5 * kPageSize, 8, std::string(8, '\0'));  // a b-tree page header
                   storetest::WriteBytes(path, bytes);
               }},
        Damage{"PrefsOfAnotherLayout", "prefs table",
               [](const auto&, const std::string& path) {
                   // A sound database whose prefs table has other columns: the store cannot use
                   // it, though SQLite finds nothing wrong.
                   RunSql(path,
                          "CREATE TABLE prefs(name TEXT, points INTEGER); INSERT INTO prefs VALUES('a', 1);");
               }},
        Damage{"StoreWithATrigger", "prefs table",
               [](const auto&, const std::string& path) {
                   // The columns are right here, but the trigger would empty the table after each
                   // insert, so matching columns alone are not enough to accept a file.
                   RunSql(path,
                          "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;"
                          "CREATE TRIGGER wipe AFTER INSERT ON prefs BEGIN DELETE FROM prefs; END;");
               }}),
    [](const testing::TestParamInfo<Damage>& info) { return info.param.name; });

// Byte 18 of the header names the format SQLite may write the file in: every bit flipped but
// the lowest gives one it will only read, and a save that can never be written again.
std::vector<Damage> WriteVersionFlips() {
    std::vector<Damage> flips;
    // The healthy byte is 1, and the file format defines no value above 2. Flipping bit 1 gives 3
    // and flipping bit 7 gives 129, both out of that range. The lambda copies bit, since it runs
    // long after the loop has ended.
    for (int bit = 1; bit < 8; ++bit)
        flips.push_back({"WriteVersionBit" + std::to_string(bit),
                         "its header will not let SQLite write to it",
                         [bit](const auto& folder, const std::string& path) {
                             std::string bytes = HealthyStoreBytes(folder);
                             bytes[18] = static_cast<char>(bytes[18] ^ (1 << bit));
                             storetest::WriteBytes(path, bytes);
                         }});
    return flips;
}

// A second set of parameters for the same fixture: each flip goes through the same test as the
// kinds above.
INSTANTIATE_TEST_SUITE_P(Header, DamagedFile, testing::ValuesIn(WriteVersionFlips()),
                         [](const testing::TestParamInfo<Damage>& info) { return info.param.name; });

// The local game services keep their tables in the same file.
TEST(SharedFile, TablesBesideTheProgressAreKept) {
    storetest::StoreFolder folder;
    ASSERT_TRUE(folder.ok());
    const std::string path = folder.File("progress.db");
    // A valid database with no prefs table at all. Unlike a prefs table of the wrong layout, this
    // is no damage: the store adds its own table beside scores.
    RunSql(path, "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('a', 1);");
    engine::DebugLog log;
    {
        auto store = SqliteStore::Open(path, log);
        store->SetInt("gwk_currentCoins", 8);
    }
    EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
    EXPECT_EQ(SqliteStore::Open(path, log)->GetInt("gwk_currentCoins"), 8);
    RunSql(path, "INSERT INTO scores VALUES('b', 2);");  // still there, still a table
}

// Like DamagedFile but without a parameter or a prepared file: each test writes its own
// progress.db.
class DamagedFileSideFiles : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.ok()); }
    storetest::StoreFolder folder;
    std::string path = folder.File("progress.db");
    engine::DebugLog log;
};

// A damaged file whose last writes are still in its write-ahead journal, as an earlier version
// of the game left it when it was killed: the journal would be replayed into the fresh store, and
// it is part of what the player had.
TEST_F(DamagedFileSideFiles, TravelWithTheFileUntouched) {
    // The journal has to be left by a process that dies, because SQLite folds it in and deletes it
    // when the last connection closes normally.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        sqlite3* db = nullptr;
        sqlite3_open(path.c_str(), &db);
        // The checkpoint moves the 2000 keys into the main file; the coins are inserted after it
        // and so exist only in the journal.
        sqlite3_exec(db,
                     (std::string("PRAGMA journal_mode=WAL;") + storetest::kProgressLayout + kManyKeys +
                      "PRAGMA wal_checkpoint; INSERT INTO prefs VALUES('gwk_currentCoins', 10);")
                         .c_str(),
                     nullptr, nullptr, nullptr);
        // Cannot be caught, so neither SQLite's closing work nor the rest of the test runs in the
        // child.
        raise(SIGKILL);
    }
    ASSERT_EQ(waitpid(child, nullptr, 0), child);
    std::string bytes = storetest::ReadBytes(path);
    ASSERT_GT(bytes.size(), 8 * kPageSize);
    bytes.replace(5 * kPageSize, 8, std::string(8, '\0'));
    storetest::WriteBytes(path, bytes);
    // Saved before the store is opened, to compare with the backup afterwards.
    const std::string journal = storetest::ReadBytes(path + "-wal");
    ASSERT_FALSE(journal.empty());

    // The returned store is destroyed at the end of this statement, so the file is closed before
    // the folder is examined.
    SqliteStore::Open(path, log);
    const std::vector<std::string> backups = folder.Entries("progress.db.corrupt-");
    // The file, its -shm and its -wal, in sorted order. The -shm is checked by name only: it is
    // SQLite's index into the journal and holds no data of its own.
    ASSERT_EQ(backups.size(), 3u) << log.lines().front().text;
    EXPECT_EQ(backups[1], backups[0] + "-shm");
    EXPECT_EQ(backups[2], backups[0] + "-wal");
    EXPECT_TRUE(storetest::ReadBytes(folder.File(backups[0])) == bytes) << "the backup differs";
    EXPECT_TRUE(storetest::ReadBytes(folder.File(backups[2])) == journal) << "the journal differs";
}

TEST_F(DamagedFileSideFiles, ASecondDamageNeverOverwritesTheFirstBackup) {
    for (char fill : {'a', 'b'}) {
        // 3000 equal letters are no database. The second round overwrites the fresh store that the
        // first one left at path.
        storetest::WriteBytes(path, std::string(3000, fill));
        SqliteStore::Open(path, log);
    }
    const std::vector<std::string> backups = folder.Entries("progress.db.corrupt-");
    ASSERT_EQ(backups.size(), 2u);
    std::string contents =
        storetest::ReadBytes(folder.File(backups[0])) + storetest::ReadBytes(folder.File(backups[1]));
    // The order of the two backup names need not be the order of the damages, so the joined bytes
    // are sorted: 3000 of each letter must remain, whichever backup comes first.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, std::string(3000, 'a') + std::string(3000, 'b'));
}

}  // namespace
