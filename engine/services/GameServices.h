#pragma once
// The game-services client: sign-in, one leaderboard screen, score and achievement reports.
// Completion handlers are called on the main thread, once each.
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

class GameServicesClient {
public:
    using Completion = std::function<void(bool success)>;
    virtual ~GameServicesClient() = default;
    virtual void SetDebugLogging(bool on) = 0;
    virtual void Activate() = 0;
    virtual void Authenticate(Completion done) = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual void ShowLeaderboard(const std::string& leaderboardId) = 0;
    virtual void ReportScore(std::int64_t score, const std::string& leaderboardId, Completion done) = 0;
    virtual void ReportProgress(const std::string& achievementId, double percent, Completion done) = 0;
};

}  // namespace engine
