// The desktop's services.db is opened as the saved progress is.
#include <gtest/gtest.h>

#include "engine/core/DebugLog.h"
#include "engine/platform/desktop/LocalServicesDatabase.h"
#include "storage/StoreFolder.h"

using engine::LocalServicesDatabase;

namespace {

TEST(ServicesFile, ADamagedFileIsMovedAsideAndTheServicesKeepTheirRecordsAgain) {
    storetest::StoreFolder folder;
    ASSERT_TRUE(folder.ok());
    const std::string path = folder.File("services.db");
    // These bytes lack the signature that starts every SQLite database, so the file cannot be read
    // as one.
    storetest::WriteBytes(path, std::string(3000, 'x'));
    engine::DebugLog log;
    {
        // The inner scope closes this database before the backup is inspected and the path is
        // opened again.
        LocalServicesDatabase db(path, log);
        EXPECT_TRUE(db.SubmitScore("coins", "ana", 300));
        EXPECT_TRUE(db.SetConsent("yes"));
    }
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines().front().text.find("SERVICES: " + path + " is damaged"), std::string::npos)
        << log.lines().front().text;
    // Only the prefix of the backup's name is fixed here; the full name is taken from the folder
    // listing.
    const std::vector<std::string> backups = folder.Entries("services.db.corrupt-");
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(storetest::ReadBytes(folder.File(backups[0])), std::string(3000, 'x'));

    // A second open must find the records in the replacement file and add no log line, so the
    // count stays at one.
    LocalServicesDatabase again(path, log);
    EXPECT_EQ(again.PlayerScore("coins", "ana")->score, 300);
    EXPECT_EQ(again.Consent(), "yes");
    EXPECT_EQ(log.lines().size(), 1u);
}

// A header that only lets SQLite read the file is damage too: otherwise no record would ever
// be kept again.
TEST(ServicesFile, AHeaderThatStopsWritesIsDamage) {
    storetest::StoreFolder folder;
    ASSERT_TRUE(folder.ok());
    const std::string path = folder.File("services.db");
    engine::DebugLog log;
    { ASSERT_TRUE(LocalServicesDatabase(path, log).SubmitScore("coins", "ana", 300)); }
    // The temporary database above is destroyed at the end of its statement, so the file is closed
    // before its bytes are read and changed.
    std::string bytes = storetest::ReadBytes(path);
    // Offset 18 of SQLite's file header is the write version. A value above 2 makes the file
    // read-only, while the read version in the next byte is left as it was, so reading still
    // works.
    bytes[18] = 3;
    storetest::WriteBytes(path, bytes);
    {
        LocalServicesDatabase db(path, log);
        // Succeeds only if the damaged file was replaced during the open, since the old header
        // refuses writes.
        EXPECT_TRUE(db.SetConsent("yes"));
    }
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines().front().text.find("SERVICES: " + path + " is damaged (its header"),
              std::string::npos)
        << log.lines().front().text;
    ASSERT_EQ(folder.Entries("services.db.corrupt-").size(), 1u);
    EXPECT_EQ(LocalServicesDatabase(path, log).Consent(), "yes");
    EXPECT_EQ(log.lines().size(), 1u);
}

// Ties share a rank and the next rank counts everyone above it; only the best rows are read.
TEST(ServicesFile, RanksCountTheBetterScores) {
    engine::DebugLog log;
    // An in-memory database needs no scratch folder and vanishes with db.
    LocalServicesDatabase db(":memory:", log);
    // Submitted out of score order, so the sorted result has to come from the query.
    for (const auto& [player, score] : std::vector<std::pair<std::string, int>>{
             {"dan", 50}, {"ana", 90}, {"cid", 70}, {"bea", 90}, {"eve", 10}})
        ASSERT_TRUE(db.SubmitScore("coins", player, score));
    // A higher score on another board: if boards were mixed, zed would take rank 1 and push the
    // others down.
    ASSERT_TRUE(db.SubmitScore("other", "zed", 1000));
    std::vector<engine::ScoreRow> top = db.TopScores("coins", 3);
    ASSERT_EQ(top.size(), 3u);
    EXPECT_EQ(top[0].player, "ana");
    EXPECT_EQ(top[0].rank, 1);
    EXPECT_EQ(top[1].player, "bea");
    EXPECT_EQ(top[1].rank, 1);
    EXPECT_EQ(top[2].player, "cid");
    // Two scores, 90 and 90, beat cid's 70, so the rank is 2 + 1 = 3 and rank 2 is not given out.
    EXPECT_EQ(top[2].rank, 3);
    // Eve is outside the three rows read above, yet still gets a rank: 90, 90, 70 and 50 are
    // better than 10, so 4 + 1 = 5.
    EXPECT_EQ(db.PlayerScore("coins", "eve")->rank, 5);
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace
