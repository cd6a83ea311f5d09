/*
 * Puts something that is not a regular file at a save's path, or at its journal's path, then opens
 * a store there. The store must still take a write and read it back while saving() is false, and
 * the log must hold one line naming the object. Each row at the bottom supplies a maker function,
 * the suffix to place it at and the words expected in the log, and the one test body runs once per
 * row.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "engine/core/DebugLog.h"
#include "engine/storage/SqliteStore.h"
#include "storage/StoreFolder.h"

using engine::SqliteStore;

namespace {

// Something at the save's path, or beside it, that is no file SQLite should open: a pipe would
// block the start for good, a link would send the writes elsewhere, the rest fail every launch.
struct Misplaced {
    std::string name;
    std::string suffix;  // the side file it stands at, or "" for the save itself
    std::string what;
    std::function<bool(const std::string& at)> make;  // false when this machine cannot make it
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Misplaced; without it a failing case is printed as raw bytes.
void PrintTo(const Misplaced& misplaced, std::ostream* out) {
    *out << misplaced.name;
}

class MisplacedFile : public testing::TestWithParam<Misplaced> {
protected:
    void SetUp() override { ASSERT_TRUE(folder.ok()); }
    storetest::StoreFolder folder;
    // Initialised from folder, so it must stay declared after it.
    std::string path = folder.File("progress.db");
    engine::DebugLog log;
};

TEST_P(MisplacedFile, IsNamedOnceAndTheSessionPlaysInMemory) {
    const std::string at = path + GetParam().suffix;
    // Making a device node usually needs privileges, so for an ordinary user that row is skipped
    // rather than failed.
    if (!GetParam().make(at)) GTEST_SKIP() << "cannot make " << GetParam().what << " here";
    {
        auto store = SqliteStore::Open(path, log);
        store->SetInt("gwk_currentCoins", 7);
        EXPECT_EQ(store->GetInt("gwk_currentCoins"), 7);
        EXPECT_FALSE(dynamic_cast<SqliteStore&>(*store).saving());
    }
    // Counted after the store is destroyed, so a second line written while closing fails too. It
    // is an ASSERT because front() below needs a line to exist.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines().front().text.find(at + " is " + GetParam().what + ", not a save file"),
              std::string::npos)
        << log.lines().front().text;
    EXPECT_NE(log.lines().front().text.find("moved away or deleted"), std::string::npos);
    std::error_code ec;
    // symlink_status looks at the link itself; status would follow it to its target.
    EXPECT_FALSE(std::filesystem::is_regular_file(std::filesystem::symlink_status(at, ec)));
}

bool MakeLinkToNull(const std::string& at) {
    // A check that followed the link would find a device, but these rows expect the words "a
    // symbolic link".
    return symlink("/dev/null", at.c_str()) == 0;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, MisplacedFile,
    testing::Values(Misplaced{"Directory", "", "a directory",
                              [](const std::string& at) { return mkdir(at.c_str(), 0700) == 0; }},
                    Misplaced{"NamedPipe", "", "a named pipe",
                              [](const std::string& at) { return mkfifo(at.c_str(), 0600) == 0; }},
                    Misplaced{"LinkToNull", "", "a symbolic link", MakeLinkToNull},
                    Misplaced{"Device", "", "a device",
                              [](const std::string& at) {
                                  return mknod(at.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;
                              }},
                    Misplaced{"NamedPipeAsJournal", "-journal", "a named pipe",
                              [](const std::string& at) { return mkfifo(at.c_str(), 0600) == 0; }},
                    Misplaced{"LinkAsJournal", "-journal", "a symbolic link", MakeLinkToNull}),
    [](const testing::TestParamInfo<Misplaced>& info) { return info.param.name; });

}  // namespace
