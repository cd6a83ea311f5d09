#pragma once
// The addresses that the settings and rate dialogs open: the maker's pages and the game's store
// page. They are configuration of the build: assets/links.json gives them, and the values the
// caller passes in stand for any that the file does not give.
#include <string>

namespace engine {
class DebugLog;
}

struct MenuLinks {
    std::string fbLink = "https://www.facebook.com/graniteworks";
    std::string twitterLink = "https://twitter.com/graniteworks";
    // Google+ is gone; the maker's video channel takes its button.
    std::string gPlusLink = "https://www.youtube.com/@graniteworks";
    std::string marketURL = "market://details?id=com.graniteworks.wallbreaker";

    // Reads the file's "fbLink", "twitterLink", "gPlusLink" and "marketURL" over `fallback`. A
    // missing file keeps the fallback; a malformed one keeps it too and logs an error line.
    static MenuLinks Load(const std::string& path, const MenuLinks& fallback, engine::DebugLog& log);
};
