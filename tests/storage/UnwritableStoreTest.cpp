#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/DebugLog.h"
#include "engine/storage/MemoryStore.h"
#include "engine/storage/SqliteStore.h"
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
        switched_ = static_cast<uid_t>(setfsuid(static_cast<uid_t>(-1))) == kNobody;
    }
    AsPlainUser(const AsPlainUser&) = delete;
    AsPlainUser& operator=(const AsPlainUser&) = delete;
    ~AsPlainUser() {
        if (switched_) setfsuid(0);
    }
    // False when this process is root and cannot drop its file privileges.
    bool usable() const { return geteuid() != 0 || switched_; }

private:
    bool switched_ = false;
};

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
        engine::DebugLog setupLog;
        auto store = SqliteStore::Open(path, setupLog);
        store->SetInt("gwk_currentCoins", 40);
        store->SetString("gwk_language", "fr");
        ASSERT_TRUE(setupLog.lines().empty());
    }
    std::string Folder() const { return folder.path(); }

    storetest::StoreFolder folder;
    std::string path = folder.File("progress.db");
    engine::DebugLog log;
};

TEST_F(UnwritableStore, ReadOnlyFileKeepsItsProgressAndTheSessionSeesItsWrites) {
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    ASSERT_EQ(chmod(Folder().c_str(), 0777), 0);  // the side files may still be made beside it
    const std::string before = storetest::ReadBytes(path);
    {
        AsPlainUser plain;
        if (!plain.usable()) GTEST_SKIP() << "running as root without a way to drop file privileges";
        auto store = SqliteStore::Open(path, log);
        ASSERT_TRUE(log.lines().empty()) << log.lines().front().text;
        EXPECT_EQ(store->GetInt("gwk_currentCoins"), 40);

        store->SetInt("gwk_currentCoins", 90);
        store->SetString("gwk_playClicked", "new");
        ASSERT_EQ(CountErrors(log), 2u);
        const std::string& line = log.lines().front().text;
        EXPECT_NE(line.find("gwk_currentCoins"), std::string::npos) << line;
        EXPECT_NE(line.find("readonly"), std::string::npos) << line;

        EXPECT_EQ(store->GetInt("gwk_currentCoins"), 90);
        EXPECT_TRUE(store->HasKey("gwk_playClicked"));
        EXPECT_EQ(store->All(),
                  (std::vector<std::pair<std::string, std::string>>{
                      {"gwk_currentCoins", "90"}, {"gwk_language", "fr"}, {"gwk_playClicked", "new"}}));
        store->Save();
    }
    EXPECT_EQ(storetest::ReadBytes(path), before);
}

TEST_F(UnwritableStore, ReadOnlyFolderLeavesTheFileAloneAndPlaysFromMemory) {
    ASSERT_EQ(chmod(Folder().c_str(), 0555), 0);
    const std::string before = storetest::ReadBytes(path);
    {
        AsPlainUser plain;
        if (!plain.usable() || CanCreateFileIn(Folder()))
            GTEST_SKIP() << "running as root without a way to drop file privileges";
        auto store = SqliteStore::Open(path, log);
        ASSERT_EQ(CountErrors(log), 1u);
        EXPECT_NE(log.lines().front().text.find(path), std::string::npos) << log.lines().front().text;
        EXPECT_TRUE(folder.Entries("progress.db.corrupt").empty());

        store->SetInt("gwk_currentCoins", 90);
        EXPECT_EQ(store->GetInt("gwk_currentCoins"), 90);
        store->Save();
        EXPECT_EQ(CountErrors(log), 1u);
    }
    EXPECT_EQ(storetest::ReadBytes(path), before);
}

TEST(UnopenableStore, PathThroughAFileFallsBackToMemoryWithOneErrorLine) {
    storetest::StoreFolder folder;
    ASSERT_TRUE(folder.ok());
    storetest::WriteBytes(folder.File("not-a-folder"), "x");
    engine::DebugLog log;
    const std::string path = folder.File("not-a-folder/progress.db");
    auto store = SqliteStore::Open(path, log);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines().front().text.find(path), std::string::npos) << log.lines().front().text;
    EXPECT_NE(dynamic_cast<engine::MemoryStore*>(store.get()), nullptr);
    store->SetString("gwk_language", "it");
    EXPECT_EQ(store->GetString("gwk_language"), "it");
}

}  // namespace
