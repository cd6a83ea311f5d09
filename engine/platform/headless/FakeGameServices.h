#pragma once
// Game services whose answers a test sets. Completion handlers run at once, on the caller's thread.
#include <string>
#include <vector>

#include "engine/services/GameServices.h"

namespace engine {

class FakeGameServices : public GameServicesClient {
public:
    bool signInSucceeds = true;
    bool reportsSucceed = true;

    // What the game asked for.
    bool activated = false;
    bool debugLogging = false;
    int authenticateCalls = 0;
    std::vector<std::string> leaderboardsShown;
    std::vector<std::pair<std::string, std::int64_t>> scores;  // leaderboard id, score
    std::vector<std::pair<std::string, double>> achievements;  // achievement id, percent

    void SetDebugLogging(bool on) override { debugLogging = on; }
    void Activate() override { activated = true; }
    void Authenticate(Completion done) override;
    bool IsAuthenticated() const override { return signedIn_; }
    void ShowLeaderboard(const std::string& id) override { leaderboardsShown.push_back(id); }
    void ReportScore(std::int64_t score, const std::string& id, Completion done) override;
    void ReportProgress(const std::string& id, double percent, Completion done) override;

    void SignOut() { signedIn_ = false; }

private:
    bool signedIn_ = false;
};

}  // namespace engine
