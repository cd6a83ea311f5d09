/*
 * Fills a fresh set of game-service ids from the "gameServices" section; an id missing there keeps
 * the value the struct starts with.
 */
#include "GPGSIds.h"

#include "ConfigStrings.h"

GPGSIds GPGSIds::Load(const std::string& path, engine::DebugLog& log) {
    GPGSIds ids;
    // The list points into the local struct, which works because the values are written before the
    // call returns and no pointer is kept.
    ReadConfigStrings(path, "gameServices",
                      {{"achievement_expert", &ids.achievement_expert},
                       {"achievement_advanced", &ids.achievement_advanced},
                       {"achievement_guru", &ids.achievement_guru},
                       {"achievement_stage_3", &ids.achievement_stage_3},
                       {"achievement_stage_2", &ids.achievement_stage_2},
                       {"achievement_apprentice", &ids.achievement_apprentice},
                       {"achievement_master", &ids.achievement_master},
                       {"leaderboard_coins", &ids.leaderboard_coins}},
                      log, "GameServices");
    return ids;
}
