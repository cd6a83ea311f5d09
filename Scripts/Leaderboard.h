#pragma once
// The game's only gateway to the game-services client: sign-in, the leaderboard screen, score
// and achievement reports. It decides nothing about when; its callers do.
#include <string>

#include "GPGSIds.h"
#include "engine/core/Component.h"

namespace engine {
class GameServicesClient;
}

class Leaderboard : public engine::Component {
public:
    std::string leaderboardId;  // scene-set; the coin leaderboard
    bool debugingIsOn = false;  // scene-set; the client's own debug logging

    void Awake() override;
    void Start() override;

    void LogIn();
    bool IsAuthenticated() const;
    void OnShowLeaderBoard();
    void OnAddScoreToLeaderBoard(int score);
    void OnAchievementCompleted(const std::string& achievementId);
    void OnLogOut() {}

    void OnAchievementUnlockedApprentice() { OnAchievementCompleted(ids_.achievement_apprentice); }
    void OnAchievementUnlockedAdvanced() { OnAchievementCompleted(ids_.achievement_advanced); }
    void OnAchievementUnlockedExpert() { OnAchievementCompleted(ids_.achievement_expert); }
    void OnAchievementUnlockedMaster() { OnAchievementCompleted(ids_.achievement_master); }
    void OnAchievementUnlockedGuru() { OnAchievementCompleted(ids_.achievement_guru); }
    void OnAchievementUnlockedStage2() { OnAchievementCompleted(ids_.achievement_stage_2); }
    void OnAchievementUnlockedStage3() { OnAchievementCompleted(ids_.achievement_stage_3); }

    const GPGSIds& ids() const { return ids_; }

private:
    engine::GameServicesClient* client() const;
    GPGSIds ids_;
};
