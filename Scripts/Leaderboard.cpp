/*
 * Loads the service ids in Awake, switches the client on in Start and from then on forwards
 * requests to it. Score and achievement reports are dropped without a log line while the player is
 * not signed in. Results arrive in callbacks that only write to the debug log.
 */
#include "Leaderboard.h"

#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/services/GameServices.h"

void Leaderboard::Awake() {
    ids_ = GPGSIds::Load(scene().application().assetsDir + "/services.json", scene().log());
}

engine::GameServicesClient* Leaderboard::client() const {
    engine::GameServicesClient* c = scene().platform().games;
    if (!c) scene().log().LogError("Leaderboard: no game-services client on this platform");
    return c;
}

void Leaderboard::Start() {
    if (auto* c = client()) {
        c->SetDebugLogging(debugingIsOn);
        c->Activate();
    }
}

void Leaderboard::LogIn() {
    auto* c = client();
    if (!c) return;
    engine::DebugLog& log = scene().log();
    // The callback captures the log and not this component, so a late answer does not touch the
    // component.
    c->Authenticate([&log](bool success) { log.Log(success ? "Login Sucess" : "Login failed"); });
}

// Bypasses client() so that a platform without a client counts as signed out and logs no error.
bool Leaderboard::IsAuthenticated() const {
    auto* c = scene().platform().games;
    return c && c->IsAuthenticated();
}

void Leaderboard::OnShowLeaderBoard() {
    if (auto* c = client()) c->ShowLeaderboard(leaderboardId);
}

void Leaderboard::OnAddScoreToLeaderBoard(int score) {
    if (!IsAuthenticated()) return;
    engine::DebugLog& log = scene().log();
    // client() cannot be null here, as IsAuthenticated has just required one.
    client()->ReportScore(static_cast<std::int64_t>(score), leaderboardId,
                          [&log](bool ok) { log.Log(ok ? "Update Score Success" : "Update Score Fail"); });
}

void Leaderboard::OnAchievementCompleted(const std::string& achievementId) {
    if (!IsAuthenticated()) return;
    engine::DebugLog& log = scene().log();
    client()->ReportProgress(achievementId, 100.0, [&log](bool ok) {
        log.Log(ok ? "Update achievement Success" : "Update achievement Fail");
    });
}
