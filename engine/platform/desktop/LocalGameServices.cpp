/*
 * Answers the game-services calls from a local database. Activate has to come before Authenticate,
 * and scores and achievements are stored only while signed in. The stores happen within the call
 * itself, but their answers go through pending_, which Tick runs.
 */
#include "engine/platform/desktop/LocalGameServices.h"

#include "engine/core/DebugLog.h"
#include "engine/platform/desktop/LocalServicesDatabase.h"
#include "engine/platform/desktop/UtcTimestamp.h"

namespace engine {

LocalGameServices::LocalGameServices(LocalServicesDatabase& db, DebugLog& log, bool signInSucceeds,
                                     std::string playerName)
    : db_(db), log_(&log), signInSucceeds_(signInSucceeds), player_(std::move(playerName)), overlay_(db) {}

void LocalGameServices::Trace(const std::string& line) const {
    if (debugLogging_) log_->Log("GAMES: " + line);
}

// An empty completion queues nothing.
void LocalGameServices::Answer(Completion done, bool success) {
    if (done) pending_.Later([done = std::move(done), success] { done(success); });
}

void LocalGameServices::Activate() {
    activated_ = true;
    Trace("activated for " + player_);
}

void LocalGameServices::Authenticate(Completion done) {
    // Settled at the time of the call: an Activate that comes later, even before the queued answer
    // runs, does not turn this sign-in into a success.
    bool success = activated_ && signInSucceeds_;
    if (!activated_) log_->LogError("GAMES: sign-in asked before the client was activated");
    // Queued even without a completion, because signedIn_ changes in here. A score reported after
    // Authenticate but before this has run is still refused on a first sign-in.
    pending_.Later([this, success, done = std::move(done)] {
        signedIn_ = success;
        Trace(success ? "signed in as " + player_ : "sign-in refused");
        if (done) done(success);
    });
}

void LocalGameServices::ShowLeaderboard(const std::string& leaderboardId) {
    Trace("showing leaderboard " + leaderboardId);
    overlay_.Show(leaderboardId, player_);
}

void LocalGameServices::ReportScore(std::int64_t score, const std::string& leaderboardId, Completion done) {
    // While signed out the database is not touched, and the caller gets false just as for a failed
    // store.
    bool success = signedIn_ && db_.SubmitScore(leaderboardId, player_, score);
    Trace("score " + std::to_string(score) + " on " + leaderboardId + (success ? " kept" : " refused"));
    Answer(std::move(done), success);
}

void LocalGameServices::ReportProgress(const std::string& achievementId, double percent, Completion done) {
    bool success = signedIn_ && db_.RecordAchievement(achievementId, percent, UtcTimestamp());
    Trace("achievement " + achievementId + (success ? " kept" : " refused"));
    Answer(std::move(done), success);
}

}  // namespace engine
