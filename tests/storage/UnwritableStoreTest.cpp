#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>

#include "engine/core/DebugLog.h"
#include "engine/storage/SqliteStore.h"
#include "engine/storage/StoreTransaction.h"
#include "storage/StoreFolder.h"

using engine::SqliteStore;

namespace {

constexpr uid_t kNobody = 65534;

// File permissions bind root only through its file-system identity: as root this thread checks
// files as the unprivileged user for the guard's life, so chmod means what it means to a player.
class AsPlainUser {
public:
    AsPlainUser() {
        if (geteuid() != 0) return;
        setfsuid(kNobody);
        // setfsuid returns the previous identity whether or not it succeeded, so success has to be
        // read back. The second call passes the invalid id -1, which changes nothing and reports
        // the identity now in force.
        switched_ = static_cast<uid_t>(setfsuid(static_cast<uid_t>(-1))) == kNobody;
    }
    AsPlainUser(const AsPlainUser&) = delete;
    AsPlainUser& operator=(const AsPlainUser&) = delete;
    ~AsPlainUser() {
        // Restores root only if the switch took place; an ordinary user's identity was never
        // touched.
        if (switched_) setfsuid(0);
    }
    // False when this process is root and cannot drop its file privileges.
    bool usable() const { return geteuid() != 0 || switched_; }

private:
    bool switched_ = false;
};

// Tries a real creation instead of reading mode bits, because privileges can override the mode.
// The probe is removed again so that the folder keeps its contents.
bool CanCreateFileIn(const std::string& folder) {
    const std::string probe = folder + "/probe";
    int fd = open(probe.c_str(), O_CREAT | O_WRONLY, 0600);
    if (fd < 0) return false;
    close(fd);
    unlink(probe.c_str());
    return true;
}

std::size_t CountErrors(const engine::DebugLog& log) {
    return static_cast<std::size_t>(
        std::count_if(log.lines().begin(), log.lines().end(),
                      [](const auto& line) { return line.level == engine::LogLevel::Error; }));
}

class UnwritableStore : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.ok());
        // A log of its own, so that the fixture's log holds only what the blocked store reports.
        engine::DebugLog setupLog;
        auto store = SqliteStore::Open(path, setupLog);
        store->SetInt("gwk_currentCoins", 40);
        store->SetString("gwk_language", "fr");
        ASSERT_TRUE(setupLog.lines().empty());
        // Taken while the writing store is still open, so FileIsAsItWas also requires that closing
        // it left the bytes alone.
        before = storetest::ReadBytes(path);
    }
    std::string Folder() const { return folder.path(); }

    // What every unwritable file must give: its progress read, the session's writes seen by the
    // session, one error line naming the file, and the file never written.
    void PlaysOnInMemory() {
        auto store = SqliteStore::Open(path, log);
        EXPECT_EQ(store->GetInt("gwk_currentCoins"), 40);
        EXPECT_EQ(store->GetString("gwk_language"), "fr");
        store->SetInt("gwk_currentCoins", 90);
        store->SetString("gwk_playClicked", "new");
        store->SetInt("gwk_maxLvlStg1", 3);
        EXPECT_EQ(store->GetInt("gwk_currentCoins"), 90);
        EXPECT_TRUE(store->HasKey("gwk_playClicked"));
        EXPECT_EQ(store->All(),
                  (std::vector<std::pair<std::string, std::string>>{{"gwk_currentCoins", "90"},
                                                                    {"gwk_language", "fr"},
                                                                    {"gwk_maxLvlStg1", "3"},
                                                                    {"gwk_playClicked", "new"}}));
        store->Save();
        // Fatal, so that front() below is not reached with an empty log. One line is expected for
        // the whole session, although there were three writes and a Save.
        ASSERT_EQ(CountErrors(log), 1u);
        EXPECT_NE(log.lines().front().text.find(path), std::string::npos) << log.lines().front().text;
        // The reference form of dynamic_cast throws if Open ever returns another kind of store, so
        // the test fails instead of passing on a substitute.
        EXPECT_FALSE(dynamic_cast<SqliteStore&>(*store).saving());
        EXPECT_TRUE(folder.Entries("progress.db.").empty());
    }
    void FileIsAsItWas() { EXPECT_TRUE(storetest::ReadBytes(path) == before) << "the file was written"; }

    storetest::StoreFolder folder;
    // Has to stay below folder: members are initialised in declaration order, and this one calls
    // folder.File.
    std::string path = folder.File("progress.db");
    std::string before;
    engine::DebugLog log;
};

TEST_F(UnwritableStore, ReadOnlyFile) {
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    ASSERT_EQ(chmod(Folder().c_str(), 0777), 0);  // the journal could be made beside it
    {
        // The inner block ends the guard before the file is compared, so that step runs under the
        // process's own identity again.
        AsPlainUser plain;
        if (!plain.usable()) GTEST_SKIP() << "running as root without a way to drop file privileges";
        PlaysOnInMemory();
    }
    EXPECT_NE(log.lines().front().text.find("read-only"), std::string::npos) << log.lines().front().text;
    FileIsAsItWas();
}

TEST_F(UnwritableStore, ReadOnlyFolder) {
    ASSERT_EQ(chmod(Folder().c_str(), 0555), 0);
    {
        AsPlainUser plain;
        // The probe must run inside the guard, under the same identity as the store. If it
        // succeeds, the folder's mode does not bind this process and the case cannot be set up.
        if (!plain.usable() || CanCreateFileIn(Folder()))
            GTEST_SKIP() << "running as root without a way to drop file privileges";
        PlaysOnInMemory();
    }
    FileIsAsItWas();
}

// A file-size limit of one byte refuses every write as a full disk does, and reading goes on.
TEST_F(UnwritableStore, FullDisk) {
    // Runs in the child process that EXPECT_EXIT starts, since the lowered hard limit could not be
    // raised again by an ordinary user and would hamper later tests.
    auto withFullDisk = [this] {
        // The default action of SIGXFSZ ends the process; ignored, it lets the write fail with an
        // error the store can handle.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1, 1};
        setrlimit(RLIMIT_FSIZE, &limit);
        PlaysOnInMemory();
        // Failures recorded in the child do not reach the parent's results, so they travel as the
        // exit code.
        std::exit(testing::Test::HasFailure() ? 1 : 0);
    };
    EXPECT_EXIT(withFullDisk(), testing::ExitedWithCode(0), "");
    FileIsAsItWas();
}

TEST_F(UnwritableStore, FileLockedByAnotherProgram) {
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // Outside WAL mode an exclusive transaction keeps other connections from reading as well as
    // writing, yet the old coins and language are still expected. The uncommitted gwk_other must
    // not appear in All().
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE; INSERT INTO prefs VALUES('gwk_other', 1);", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    PlaysOnInMemory();
    EXPECT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    FileIsAsItWas();
}

// A header that makes SQLite open the file read-only is damage, but a folder that cannot take
// the fresh file leaves it where it is: its progress is read, and the copy in play, which does
// not inherit the header, takes the session's writes.
TEST_F(UnwritableStore, DamagedHeaderInAReadOnlyFolder) {
    std::string bytes = storetest::ReadBytes(path);
    bytes[18] = 3;
    storetest::WriteBytes(path, bytes);
    before = bytes;
    ASSERT_EQ(chmod(Folder().c_str(), 0555), 0);
    {
        AsPlainUser plain;
        if (!plain.usable() || CanCreateFileIn(Folder()))
            GTEST_SKIP() << "running as root without a way to drop file privileges";
        auto store = SqliteStore::Open(path, log);
        EXPECT_EQ(store->GetInt("gwk_currentCoins"), 40);
        store->SetInt("gwk_currentCoins", 90);
        EXPECT_EQ(store->GetInt("gwk_currentCoins"), 90);
    }
    ASSERT_EQ(CountErrors(log), 1u);
    EXPECT_NE(log.lines().front().text.find("is damaged"), std::string::npos) << log.lines().front().text;
    FileIsAsItWas();
}

// Another program keeps the file locked while the game plays: a read that waits out the lock
// fails rather than reading a missing key, and no default is ever written back over the coins.
TEST_F(UnwritableStore, LockTakenMidSessionNeverLowersTheCoins) {
    for (const bool inATransaction : {false, true}) {
        SCOPED_TRACE(inATransaction ? "in a transaction" : "a read alone");
        engine::DebugLog sessionLog;
        auto store = SqliteStore::Open(path, sessionLog);
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        {
            std::optional<engine::StoreTransaction> claim;
            if (inATransaction) claim.emplace(*store);
            store->SetInt("gwk_currentCoins", store->GetInt("gwk_currentCoins") + 5);
        }
        EXPECT_EQ(store->GetInt("gwk_currentCoins"), 45);
        EXPECT_FALSE(dynamic_cast<SqliteStore&>(*store).saving());
        ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(other);
        store->SetInt("gwk_currentCoins", store->GetInt("gwk_currentCoins") + 5);  // the lock is gone
        EXPECT_EQ(CountErrors(sessionLog), 1u);
        EXPECT_NE(sessionLog.lines().front().text.find("locked"), std::string::npos)
            << sessionLog.lines().front().text;
        FileIsAsItWas();
    }
}

TEST(UnopenableStore, PathThroughAFilePlaysInMemoryWithOneErrorLine) {
    storetest::StoreFolder folder;
    ASSERT_TRUE(folder.ok());
    // A regular file where the path needs a folder makes opening fail for root too, so this test
    // needs no guard or skip.
    storetest::WriteBytes(folder.File("not-a-folder"), "x");
    engine::DebugLog log;
    const std::string path = folder.File("not-a-folder/progress.db");
    auto store = SqliteStore::Open(path, log);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines().front().text.find(path), std::string::npos) << log.lines().front().text;
    store->SetString("gwk_language", "it");
    EXPECT_EQ(store->GetString("gwk_language"), "it");
    EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace
