/*
 * Tests how links are handed to another program and how game events are written to a file. The
 * link tests first check which addresses are accepted, then let a small script take the opener's
 * place and record the arguments it receives. The analytics tests write events, close the file and
 * compare its lines, then try a path that cannot be written.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "TempFolder.h"
#include "engine/core/DebugLog.h"
#include "engine/platform/desktop/JsonLinesAnalytics.h"
#include "engine/platform/desktop/LocalLinkOpener.h"

using namespace engine;

namespace {
// Returns the whole file, or an empty string if it cannot be opened, so a missing file shows up as
// a failed comparison.
std::string Slurp(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
}  // namespace

TEST(LocalLinkOpener, OnlyWebAndStoreAddressesAreOpenable) {
    // The scheme is matched in either case and something must follow it. A leading dash, a space
    // or a line break makes the address unacceptable.
    const std::pair<const char*, bool> cases[] = {
        {"https://example.com/page?a=1", true},
        {"HTTP://example.com", true},
        {"market://details?id=com.graniteworks.wallbreaker", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"", false},
        {"-https://example.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--help", false},
    };
    for (const auto& [url, ok] : cases) EXPECT_EQ(IsOpenableLink(url), ok) << url;
}

TEST(LocalLinkOpener, HandsTheAddressOnAsOneArgumentWithoutAShell) {
    desktoptest::TempFolder folder;
    const std::string script = folder.File("opener.sh");
    const std::string out = folder.File("args.txt");
    {
        std::ofstream s(script);
        // The script puts each argument in its own brackets, so an address split in two would show
        // as two bracketed parts. The block closes the file, so it is complete before it is run.
        s << "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]' \"$a\" >> '" << out << "'; done\n";
    }
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    DebugLog log;
    LocalLinkOpener opener(log, script);
    const std::string tricky = "https://example.com/?q=$(touch%20x);rm&x=`id`";
    EXPECT_TRUE(opener.Open(tricky));
    // Open does not wait for the program it starts, so the output can be read only after this.
    opener.WaitForAll();
    EXPECT_EQ(Slurp(out), "[" + tricky + "]");

    EXPECT_FALSE(opener.Open("file:///etc/passwd"));
    EXPECT_TRUE(log.Contains(
        "LINKS: refused to open 'file:///etc/passwd': only http, https and market addresses open"));
    // A program that cannot be started makes Open return false, even for an acceptable address.
    LocalLinkOpener missing(log, folder.File("no-such-opener"));
    EXPECT_FALSE(missing.Open("https://example.com"));
}

TEST(JsonLinesAnalytics, WritesOneObjectPerEventAndLine) {
    desktoptest::TempFolder folder;
    const std::string file = folder.File("analytics.jsonl");
    DebugLog log;
    {
        // The block ends the writer's life before the file is read back.
        JsonLinesAnalytics analytics(file, log);
        analytics.LevelStart(3);
        analytics.LevelComplete(3);
        analytics.LevelQuit(4);
    }
    std::istringstream lines(Slurp(file));
    std::string line;
    std::vector<std::string> got;
    while (std::getline(lines, line)) got.push_back(line.substr(0, line.find(",\"time\":")));
    // Each line was cut before its time field, which changes from run to run.
    EXPECT_EQ(got, (std::vector<std::string>{R"({"event":"level_start","level":3)",
                                             R"({"event":"level_complete","level":3)",
                                             R"({"event":"level_quit","level":4)"}));

    // The parent folder does not exist, so neither event can be written, but the failure is logged
    // once rather than per event. The count covers the whole log, so the successful writes above
    // must not have logged errors either.
    JsonLinesAnalytics unwritable(folder.File("missing/analytics.jsonl"), log);
    unwritable.LevelStart(1);
    unwritable.LevelStart(2);
    int errors = 0;
    for (const LogLine& l : log.lines()) errors += l.level == LogLevel::Error;
    EXPECT_EQ(errors, 1);
}
