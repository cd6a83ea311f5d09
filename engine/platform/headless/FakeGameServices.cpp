/*
 * Records what the game reports and answers from preset flags; a report is stored even when
 * reportsSucceed is false.
 */
#include "engine/platform/headless/FakeGameServices.h"

namespace engine {

void FakeGameServices::Authenticate(Completion done) {
    ++authenticateCalls;
    // Set before done runs, so the handler sees the new state.
    signedIn_ = signInSucceeds;
    if (done) done(signInSucceeds);
}

void FakeGameServices::ReportScore(std::int64_t score, const std::string& id, Completion done) {
    scores.emplace_back(id, score);
    if (done) done(reportsSucceed);
}

void FakeGameServices::ReportProgress(const std::string& id, double percent, Completion done) {
    achievements.emplace_back(id, percent);
    if (done) done(reportsSucceed);
}

}  // namespace engine
