#include "GPGSIds.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/DebugLog.h"

GPGSIds GPGSIds::Load(const std::string& path, engine::DebugLog& log) {
    GPGSIds ids;
    std::ifstream in(path);
    if (!in) return ids;
    try {
        auto doc = nlohmann::json::parse(in);
        const auto& gs = doc.at("gameServices");
        auto take = [&](const char* key, std::string& into) {
            if (gs.contains(key)) into = gs.at(key).get<std::string>();
        };
        take("achievement_expert", ids.achievement_expert);
        take("achievement_advanced", ids.achievement_advanced);
        take("achievement_guru", ids.achievement_guru);
        take("achievement_stage_3", ids.achievement_stage_3);
        take("achievement_stage_2", ids.achievement_stage_2);
        take("achievement_apprentice", ids.achievement_apprentice);
        take("achievement_master", ids.achievement_master);
        take("leaderboard_coins", ids.leaderboard_coins);
    } catch (const std::exception& e) {
        log.LogError("GameServices: " + path + ": " + e.what() + "; using the built-in ids");
        return GPGSIds{};
    }
    return ids;
}
