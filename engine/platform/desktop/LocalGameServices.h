#pragma once
// The game-services client of the desktop, done locally: sign-in succeeds or fails as the command
// line says, scores go to a leaderboard table and achievements to their own table in the
// services database, and the leaderboard screen is an overlay. Answers arrive on the next frame.
#include <string>

#include "engine/platform/desktop/LeaderboardOverlay.h"
#include "engine/platform/desktop/PendingCalls.h"
#include "engine/services/GameServices.h"

namespace engine {

class DebugLog;
class LocalServicesDatabase;

class LocalGameServices : public GameServicesClient {
public:
    LocalGameServices(LocalServicesDatabase& db, DebugLog& log, bool signInSucceeds, std::string playerName);

    void SetDebugLogging(bool on) override { debugLogging_ = on; }
    void Activate() override;
    void Authenticate(Completion done) override;
    bool IsAuthenticated() const override { return signedIn_; }
    void ShowLeaderboard(const std::string& leaderboardId) override;
    void ReportScore(std::int64_t score, const std::string& leaderboardId, Completion done) override;
    void ReportProgress(const std::string& achievementId, double percent, Completion done) override;

    void Tick() { pending_.RunDue(); }
    LeaderboardOverlay& overlay() { return overlay_; }
    void SetLog(DebugLog& log) { log_ = &log; }

private:
    void Trace(const std::string& line) const;
    void Answer(Completion done, bool success);

    LocalServicesDatabase& db_;
    DebugLog* log_;
    bool signInSucceeds_;
    std::string player_;
    bool debugLogging_ = false;
    bool activated_ = false;
    bool signedIn_ = false;
    PendingCalls pending_;
    LeaderboardOverlay overlay_;
};

}  // namespace engine
