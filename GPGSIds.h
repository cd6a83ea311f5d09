#pragma once
// The game-services ids. They are configuration issued by the provider: the defaults below are
// used unless assets/services.json gives others.
#include <string>

namespace engine {
class DebugLog;
}

struct GPGSIds {
    std::string achievement_expert = "achievement_expert";
    std::string achievement_advanced = "achievement_advanced";
    std::string achievement_guru = "achievement_guru";
    std::string achievement_stage_3 = "achievement_stage_3";
    std::string achievement_stage_2 = "achievement_stage_2";
    std::string achievement_apprentice = "achievement_apprentice";
    std::string achievement_master = "achievement_master";
    std::string leaderboard_coins = "leaderboard_coins";

    // Reads the "gameServices" object of a JSON file; a missing file keeps the defaults, a
    // malformed one keeps them too and logs an error line.
    static GPGSIds Load(const std::string& path, engine::DebugLog& log);
};
