#include "MenuLinks.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/DebugLog.h"

MenuLinks MenuLinks::Load(const std::string& path, const MenuLinks& fallback, engine::DebugLog& log) {
    std::ifstream in(path);
    if (!in) return fallback;
    MenuLinks links = fallback;
    try {
        auto doc = nlohmann::json::parse(in);
        if (!doc.is_object()) throw std::runtime_error("the links are not a JSON object");
        auto take = [&](const char* key, std::string& into) {
            if (doc.contains(key)) into = doc.at(key).get<std::string>();
        };
        take("fbLink", links.fbLink);
        take("twitterLink", links.twitterLink);
        take("gPlusLink", links.gPlusLink);
        take("marketURL", links.marketURL);
    } catch (const std::exception& e) {
        log.LogError("Menu: " + path + ": " + e.what() + "; using the built-in links");
        return fallback;
    }
    return links;
}
