/*
 * Checks how MenuLinks::Load lays a JSON file over fallback links. The fixture gives each test a
 * directory and a log of its own; a test writes a file or leaves it out, loads it, and compares
 * both the links and the logged lines. The last test loads the links.json of the assets directory
 * instead.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "MenuLinks.h"
#include "engine/core/DebugLog.h"

namespace {

class MenuLinksFile : public testing::Test {
protected:
    // Named after the running test, so tests run side by side do not share a links.json.
    std::filesystem::path dir =
        std::filesystem::path(testing::TempDir()) /
        ("menu-links-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Built from `dir`, so it must stay declared after it: members are initialised in that order.
    std::string path = (dir / "links.json").string();
    engine::DebugLog log;
    MenuLinks fallback{"https://a.example/fb", "https://a.example/tw", "https://a.example/yt", "market://a"};

    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // The temporary stream closes at the end of the statement, so the text is on disk before Load
    // reads it.
    void Write(const std::string& text) { std::ofstream(path) << text; }
    bool LoggedError() const {
        for (const auto& l : log.lines())
            if (l.level == engine::LogLevel::Error && l.text.find(path) != std::string::npos) return true;
        return false;
    }
};

bool Same(const MenuLinks& a, const MenuLinks& b) {
    return a.fbLink == b.fbLink && a.twitterLink == b.twitterLink && a.gPlusLink == b.gPlusLink &&
           a.marketURL == b.marketURL;
}

}  // namespace

TEST_F(MenuLinksFile, FileValuesStandOverTheFallbackKeyByKey) {
    Write(R"({"fbLink": "https://b.example/fb", "marketURL": "market://details?id=b", "other": 3})");
    MenuLinks links = MenuLinks::Load(path, fallback, log);
    EXPECT_EQ(links.fbLink, "https://b.example/fb");
    EXPECT_EQ(links.twitterLink, fallback.twitterLink);
    EXPECT_EQ(links.gPlusLink, fallback.gPlusLink);
    EXPECT_EQ(links.marketURL, "market://details?id=b");
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(MenuLinksFile, MissingFileKeepsTheFallbackSilently) {
    EXPECT_TRUE(Same(MenuLinks::Load(path, fallback, log), fallback));
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(MenuLinksFile, BrokenFileKeepsEveryFallbackAndNamesTheFile) {
    // A cut-off object, a number where a link belongs, and an array at the top. In the second the
    // good "fbLink" is dropped too: one bad value rejects the whole file.
    for (const char* text : {R"({"fbLink": )", R"({"fbLink": "https://b.example", "twitterLink": 7})",
                             R"(["https://b.example"])"}) {
        Write(text);
        // A fresh log, so that the error of the text before cannot pass for this one's.
        log = engine::DebugLog{};
        EXPECT_TRUE(Same(MenuLinks::Load(path, fallback, log), fallback)) << text;
        EXPECT_TRUE(LoggedError()) << text;
    }
}

TEST(MenuLinksShipped, ConfigHoldsTheMakersPagesAndTheStorePage) {
    engine::DebugLog log;
    MenuLinks links = MenuLinks::Load(WB_ASSETS_DIR "/links.json", MenuLinks{"", "", "", ""}, log);
    EXPECT_TRUE(log.lines().empty());
    // The file must equal a default-made MenuLinks, so a link changed in one has to be changed in
    // the other.
    EXPECT_TRUE(Same(links, MenuLinks{}));
}
