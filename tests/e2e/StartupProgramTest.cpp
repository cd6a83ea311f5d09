/*
 * Launches the program on data and asset folders in different states, then checks the exit code,
 * the error text, the stored values and the log. Each test has its own temporary folders, and one
 * run hands its state to the next through them. Stored values are read back by running the prefs
 * command, so a check sees what was really saved. The test of the locked save also opens the store
 * itself through SQLite, to play the other program.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "support/Program.h"

namespace {
// ASSERT cannot be used in a function that returns a value, so a failed run is recorded here and
// its output is still returned.
std::string Prefs(const TempDir& data) {
    ProgramResult r = RunProgram({"prefs", "--data-dir", data.path()});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    return r.out;
}
// "YYYY-MM-DD HH:MM:SS.mmm " before the text.
bool StartsWithItsTime(const std::string& line) {
    // Each 'd' stands for one digit and the other characters for themselves. The shape is 24
    // characters long, which is why the log checks below take the text from index 24.
    const std::string shape = "dddd-dd-dd dd:dd:dd.ddd ";
    // Demands at least one character of text after the time, and keeps the indexing below within
    // the line.
    if (line.size() <= shape.size()) return false;
    for (std::size_t i = 0; i < shape.size(); ++i)
        if (shape[i] == 'd' ? !std::isdigit(static_cast<unsigned char>(line[i])) : line[i] != shape[i])
            return false;
    return true;
}
}  // namespace

TEST(ProgramStartUp, AFreshDataFolderGetsTheFirstRunDefaults) {
    TempDir data;
    ProgramResult r =
        RunProgram({"--headless", "--data-dir", data.path(), "--lang", "Portuguese", "--date", "2026-03-01"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::string prefs = Prefs(data);
    // The date used is the day before the --date given: 2026 is not a leap year, so March 1 gives
    // 20260228. The line break in each text pins the whole value, so gwk_maxStg=1 does not match
    // 10.
    for (const char* line : {"gwk_firstTime=1\n", "gwk_currentCoins=0\n", "gwk_language=pr\n",
                             "gwk_lvlExtraUsedDate=20260228\n", "gwk_ballUnlocked8=0\n", "gwk_maxStg=1\n"})
        EXPECT_NE(prefs.find(line), std::string::npos) << line;
    EXPECT_EQ(prefs.find("gwk_ballUnlocked9"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(data.File("progress.db")));
    EXPECT_TRUE(std::filesystem::exists(data.File("wallbreaker.log")));
}

TEST(ProgramStartUp, PrefsSetRepairsProgressAndRejectsBadValues) {
    TempDir data;
    ASSERT_EQ(RunProgram({"--headless", "--data-dir", data.path()}).exitCode, 0);
    ASSERT_EQ(RunProgram({"prefs", "--data-dir", data.path(), "--set", "gwk_currentCoins=1500",
                          "gwk_maxLvlStg2=250", "gwk_language=de"})
                  .exitCode,
              0);
    // The values are checked after one more launch: 1500 and "de" must survive it, while 250 must
    // read back as 100.
    ASSERT_EQ(RunProgram({"--headless", "--data-dir", data.path()}).exitCode, 0);
    std::string prefs = Prefs(data);
    EXPECT_NE(prefs.find("gwk_currentCoins=1500\n"), std::string::npos);
    EXPECT_NE(prefs.find("gwk_maxLvlStg2=100\n"), std::string::npos);
    EXPECT_NE(prefs.find("gwk_language=de\n"), std::string::npos);

    ProgramResult bad = RunProgram({"prefs", "--data-dir", data.path(), "--set", "gwk_currentCoins=lots"});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.err.find("gwk_currentCoins"), std::string::npos);
}

TEST(ProgramStartUp, ACorruptStoreIsKeptAsideAndTheGameStartsFresh) {
    TempDir data;
    {
        // The inner block closes the file, so the text is on disk before the launch.
        std::ofstream f(data.File("progress.db"), std::ios::binary);
        f << "this is not a database, it is a shopping list: eggs, milk, bricks";
    }
    ProgramResult r = RunProgram({"--headless", "--data-dir", data.path()});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    bool keptAside = false;
    // Only the start of the name is compared, since what follows "corrupt-" is not fixed.
    for (const auto& entry : std::filesystem::directory_iterator(data.path()))
        keptAside |= entry.path().filename().string().rfind("progress.db.corrupt-", 0) == 0;
    EXPECT_TRUE(keptAside);
    EXPECT_NE(r.err.find("error: "), std::string::npos);
    EXPECT_NE(Prefs(data).find("gwk_firstTime=1\n"), std::string::npos);

    // The log file of that launch says so too, after the line that opens the launch; every line
    // starts with its time.
    std::ifstream logFile(data.File("wallbreaker.log"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(logFile, line);) lines.push_back(line);
    // ASSERT, because lines[0] and lines[1] are read below.
    ASSERT_GE(lines.size(), 2u);
    for (const std::string& line : lines) EXPECT_TRUE(StartsWithItsTime(line)) << line;
    EXPECT_EQ(lines[0].substr(24, 13), "Wall Breaker ") << lines[0];
    // No --date is given, so the day in the text must equal the day in the line's own time stamp,
    // its first 10 characters.
    EXPECT_NE(lines[0].find(" started on " + lines[0].substr(0, 10)), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("error: Storage: "), std::string::npos) << lines[1];
    EXPECT_NE(lines[1].find("moved it to"), std::string::npos) << lines[1];
}

TEST(ProgramStartUp, MalformedSceneDataStopsWithOneLineAndExitCode2) {
    TempDir assets;
    std::ofstream(assets.File("scene.json"))
        << "{\n  \"objects\": [ { \"name\": \"Internal\", \"scale\": [1, 2] } ]\n}\n";
    TempDir data;
    ProgramResult r = RunProgram({"--headless", "--assets", assets.path(), "--data-dir", data.path()});
    EXPECT_EQ(r.exitCode, 2);
    std::string expected = assets.File("scene.json") + ":2:47: object 'Internal', field 'scale'";
    EXPECT_EQ(r.err.rfind(expected, 0), 0u) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;

    // The date has the right shape but names no real day, so checking the digits alone would let
    // it pass.
    ProgramResult badDate = RunProgram({"--headless", "--data-dir", data.path(), "--date", "2026-02-30"});
    EXPECT_EQ(badDate.exitCode, 2);
    EXPECT_NE(badDate.err.find("--date"), std::string::npos);
}

// Another program holds the save: the game reads it and plays on, and the prefs tool does not claim
// a change it could not make.
TEST(ProgramStartUp, ALockedSaveIsReadAndNeverClaimedAsWritten) {
    TempDir data;
    ASSERT_EQ(RunProgram({"prefs", "--data-dir", data.path(), "--set", "gwk_currentCoins=1500"}).exitCode, 0);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(data.File("progress.db").c_str(), &other), SQLITE_OK);
    // EXCLUSIVE takes the lock at once instead of at the first write, so it is already held when
    // the program starts.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    ProgramResult set = RunProgram({"prefs", "--data-dir", data.path(), "--set", "gwk_currentCoins=7"});
    // A save that fails exits with 1, apart from the 2 that bad input gives.
    EXPECT_EQ(set.exitCode, 1) << set.err;
    EXPECT_NE(set.err.find("prefs: nothing was saved"), std::string::npos) << set.err;
    ProgramResult shown = RunProgram({"prefs", "--data-dir", data.path()});
    EXPECT_EQ(shown.exitCode, 0) << shown.err;
    EXPECT_NE(shown.out.find("gwk_currentCoins=1500\n"), std::string::npos) << shown.out;

    // Ends the lock before the last read, which shows that the refused 7 did not arrive late.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_NE(Prefs(data).find("gwk_currentCoins=1500\n"), std::string::npos);
}
