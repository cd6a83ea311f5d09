#include "engine/core/DebugLog.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace {

std::vector<std::string> FileLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class DebugLogFile : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "wb-log-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::string folder;
    std::string path() const { return folder + "/wallbreaker.log"; }
};

// A value from the configuration (a link) with a line break cannot forge a line of its own.
TEST_F(DebugLogFile, ValuesWithLineBreaksStayOnTheirLineInTheFileAndAsWrittenInMemory) {
    engine::DebugLog log;
    log.OpenFile(path(), "Wall Breaker 1.0.0 started on 2026-12-25");
    const std::string link = "Links: opening https://example.com/a\nerror: Storage: forged\r\tend\\";
    log.Log(link);
    std::vector<std::string> lines = FileLines(path());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].substr(24),
              "Links: opening https://example.com/a\\nerror: Storage: forged\\r\\tend\\\\");
    EXPECT_TRUE(log.Contains(link));
}

// The lines logged before the file could be opened (opening the store) reach it after the launch
// line, and each launch appends its own.
TEST_F(DebugLogFile, EarlierLinesFollowTheLaunchLine) {
    for (const char* launch : {"first launch", "second launch"}) {
        engine::DebugLog log;
        log.LogError("Storage: moved aside");
        log.OpenFile(path(), launch);
        log.Log("Login Sucess");
    }
    std::vector<std::string> lines = FileLines(path());
    ASSERT_EQ(lines.size(), 6u);
    const std::vector<std::string> texts = {"first launch",  "error: Storage: moved aside", "Login Sucess",
                                            "second launch", "error: Storage: moved aside", "Login Sucess"};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].substr(24), texts[i]);
        EXPECT_EQ(lines[i][4], '-');
        EXPECT_EQ(lines[i][19], '.');
    }
}

// A long life of launches keeps at most the current file and the one before it, each about
// kFileBytes long, and the newest lines are always in the current one.
TEST_F(DebugLogFile, TheFileIsRotatedAtItsLimitAndOnePreviousFileKept) {
    const std::string line(200, 'x');
    const std::uintmax_t limit = engine::DebugLog::kFileBytes;
    {
        engine::DebugLog log;
        log.OpenFile(path(), "first launch");
        for (std::uintmax_t written = 0; written < 3 * limit; written += line.size()) log.Log(line);
        log.Log("the last line");
    }
    EXPECT_LT(std::filesystem::file_size(path()), limit);
    EXPECT_GE(std::filesystem::file_size(path() + ".1"), limit);
    EXPECT_LT(std::filesystem::file_size(path() + ".1"), limit + 300);
    EXPECT_EQ(FileLines(path()).back().substr(24), "the last line");
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 2);

    // A launch that finds the file at its limit starts a new one.
    std::filesystem::resize_file(path(), limit);
    engine::DebugLog next;
    next.OpenFile(path(), "second launch");
    EXPECT_EQ(FileLines(path()).front().substr(24), "second launch");
    EXPECT_EQ(std::filesystem::file_size(path() + ".1"), limit);
}

}  // namespace
