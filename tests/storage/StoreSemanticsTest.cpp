/*
 * Holds the memory store and the SQLite store to one set of expectations, so that code written
 * against KeyValueStore can run on either. Every test runs once for each StoreKind: SetUp opens a
 * store through the kind's function, the body uses only the common interface, and TearDown demands
 * that nothing was logged. A new expectation added here therefore has to hold for all three kinds.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>

#include "engine/core/DebugLog.h"
#include "engine/storage/MemoryStore.h"
#include "engine/storage/SqliteStore.h"
#include "storage/StoreFolder.h"

using engine::KeyValueStore;
using Pairs = std::vector<std::pair<std::string, std::string>>;

namespace {

struct StoreKind {
    std::string name;
    // Gets both the folder and the log whatever the kind; an opener ignores what it does not need.
    std::function<std::unique_ptr<KeyValueStore>(const storetest::StoreFolder&, engine::DebugLog&)> open;
};

// GoogleTest finds this through the argument's namespace when it prints a parameter; without it a
// StoreKind would be shown as raw bytes.
void PrintTo(const StoreKind& kind, std::ostream* out) {
    *out << kind.name;
}

class StoreSemantics : public testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override {
        // A fatal failure in SetUp skips the test body, so no test runs on a store that was never
        // opened.
        ASSERT_TRUE(folder.ok());
        store = GetParam().open(folder, log);
    }
    // The message is evaluated only when the expectation fails, so front() is not called on an
    // empty list.
    void TearDown() override { EXPECT_TRUE(log.lines().empty()) << log.lines().front().text; }

    storetest::StoreFolder folder;
    engine::DebugLog log;
    // Declared last and so destroyed first, while the log and folder it was opened with still
    // exist.
    std::unique_ptr<KeyValueStore> store;
};

TEST_P(StoreSemantics, MissingKeysReadZeroAndEmpty) {
    EXPECT_EQ(store->GetInt("gwk_currentCoins"), 0);
    EXPECT_EQ(store->GetString("gwk_language"), "");
    EXPECT_FALSE(store->HasKey("gwk_currentCoins"));
    EXPECT_TRUE(store->All().empty());
}

TEST_P(StoreSemantics, ReadsTheLastWriteOfEachKey) {
    store->SetInt("gwk_currentCoins", 10);
    store->SetInt("gwk_currentCoins", 250);
    store->SetInt("gwk_min", INT_MIN);
    store->SetInt("gwk_max", INT_MAX);
    store->SetInt("gwk_zero", 0);
    store->SetString("gwk_language", "ru");
    store->SetString("gwk_empty", "");
    EXPECT_EQ(store->GetInt("gwk_currentCoins"), 250);
    EXPECT_EQ(store->GetInt("gwk_min"), INT_MIN);
    EXPECT_EQ(store->GetInt("gwk_max"), INT_MAX);
    EXPECT_EQ(store->GetString("gwk_language"), "ru");
    // Written keys are present even when they hold the missing-key value.
    EXPECT_TRUE(store->HasKey("gwk_zero"));
    EXPECT_TRUE(store->HasKey("gwk_empty"));
    // Saving must not change what the open store reads back.
    store->Save();
    EXPECT_EQ(store->GetInt("gwk_currentCoins"), 250);
}

TEST_P(StoreSemantics, ValuesAreTypedAndAWriteOfTheOtherTypeReplaces) {
    store->SetString("gwk_number", "12");
    // Text is not parsed as a number: "12" read as an int gives the missing-key value 0.
    EXPECT_EQ(store->GetInt("gwk_number"), 0);
    store->SetInt("gwk_language", 7);
    EXPECT_EQ(store->GetString("gwk_language"), "");

    store->SetInt("gwk_key", 5);
    store->SetString("gwk_key", "five");
    // A key holds one value of one type, so the earlier 5 must not show through after the text is
    // written.
    EXPECT_EQ(store->GetInt("gwk_key"), 0);
    EXPECT_EQ(store->GetString("gwk_key"), "five");
    store->SetInt("gwk_key", 6);
    EXPECT_EQ(store->GetString("gwk_key"), "");
    EXPECT_EQ(store->GetInt("gwk_key"), 6);
}

TEST_P(StoreSemantics, AllListsKeysInByteOrderWithValuesAsText) {
    store->SetInt("gwk_b", -5);
    store->SetString("gwk_Ω", "ゲーム");
    store->SetInt("gwk_a1", 1);
    store->SetString("gwk_ä", "Привет, мир");
    store->SetInt("gwk_a", 2);
    store->SetString("gwk_A", "🎯 한국어");
    // Written out of order above. 'A' (0x41) comes before 'a' (0x61), gwk_a before the longer
    // gwk_a1, and the UTF-8 bytes of ä and Ω are above 0x7F, so those keys follow all the ASCII
    // ones. A locale-aware or case-blind sort would fail here.
    const Pairs expected = {{"gwk_A", "🎯 한국어"}, {"gwk_a", "2"},           {"gwk_a1", "1"},
                            {"gwk_b", "-5"},       {"gwk_ä", "Привет, мир"}, {"gwk_Ω", "ゲーム"}};
    EXPECT_EQ(store->All(), expected);
    EXPECT_EQ(store->GetString("gwk_ä"), "Привет, мир");
}

std::unique_ptr<KeyValueStore> OpenFileStore(const storetest::StoreFolder& folder, engine::DebugLog& log) {
    return engine::SqliteStore::Open(folder.File("progress.db"), log);
}

// The last argument makes the kind's name the test's suffix, so names must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, StoreSemantics,
                         testing::Values(StoreKind{"Memory",
                                                   [](const auto&, auto&) {
                                                       return std::make_unique<engine::MemoryStore>();
                                                   }},
                                         StoreKind{"SqliteInMemory",
                                                   [](const auto&, auto& log) {
                                                       // SQLite's special name for a private database that
                                                       // lives in memory and ends with its connection.
                                                       return engine::SqliteStore::Open(":memory:", log);
                                                   }},
                                         StoreKind{"SqliteFile", OpenFileStore}),
                         [](const testing::TestParamInfo<StoreKind>& info) { return info.param.name; });

}  // namespace
