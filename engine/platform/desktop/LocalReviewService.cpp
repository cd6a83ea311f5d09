/*
 * Grants and shows the review prompt in two steps. A request is queued and answered from Tick,
 * with a token if MayShow agrees; a launch checks MayShow again, writes the version and time to
 * the records, and opens the overlay, whose callback completes the operation. Clients and queued
 * answers point back at the service, so it must outlive them.
 */
#include "engine/platform/desktop/LocalReviewService.h"

#include <charconv>
#include <chrono>
#include <string>

#include "engine/core/DebugLog.h"
#include "engine/platform/desktop/LocalServicesDatabase.h"
#include "engine/services/PlayerActivity.h"

namespace engine {

namespace {
const char* kShownVersion = "review.version";
const char* kShownAt = "review.shownAt";

// Wall-clock time, because the stored value is compared in later runs, where a steady clock's
// count would mean nothing.
std::int64_t SystemSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}
}  // namespace

class LocalReviewService::Client : public ReviewClient {
public:
    explicit Client(LocalReviewService& owner) : owner_(owner) {}

    AsyncOperation<ReviewFlowAnswer> RequestReviewFlow() override {
        AsyncOperation<ReviewFlowAnswer> op;
        LocalReviewService* service = &owner_;
        // MayShow is asked when the queued call runs, so an attempt begun since the request still
        // refuses it.
        owner_.pending_.Later([op, service] {
            op.Complete(service->MayShow() ? ReviewFlowAnswer{false, "local-review-flow"}
                                           : ReviewFlowAnswer{});
        });
        return op;
    }

    AsyncOperation<bool> LaunchReviewFlow(const std::string& token) override {
        AsyncOperation<bool> op;
        // Checked again because an attempt may have begun, or another launch been recorded, since
        // the token was granted.
        if (token.empty() || owner_.overlay_.open() || !owner_.MayShow()) {
            op.Complete(false);
            return op;
        }
        LocalReviewService* service = &owner_;
        // Recorded before the prompt opens, so quitting the game with it still up counts as shown.
        service->records_.SetRecord(kShownVersion, service->version_);
        service->records_.SetRecord(kShownAt, std::to_string(service->now_()));
        owner_.overlay_.Show([op, service](int stars) {
            service->log_->Log(stars > 0 ? "REVIEW: rated " + std::to_string(stars) + " of 5"
                                         : "REVIEW: not now");
            op.Complete(true);
        });
        return op;
    }

private:
    LocalReviewService& owner_;
};

LocalReviewService::LocalReviewService(DebugLog& log, LocalServicesDatabase& records,
                                       const PlayerActivity& activity, std::string version,
                                       std::function<std::int64_t()> now)
    : log_(&log),
      records_(records),
      activity_(activity),
      version_(std::move(version)),
      now_(now ? std::move(now) : std::function<std::int64_t()>(&SystemSeconds)) {}

std::shared_ptr<ReviewClient> LocalReviewService::CreateClient() {
    return std::make_shared<Client>(*this);
}

bool LocalReviewService::MayShow() const {
    if (activity_.attemptUnderway) return false;
    // With no record yet the optional is empty and equals no version, so the check passes.
    if (records_.Record(kShownVersion) == version_) return false;
    const std::optional<std::string> shownAt = records_.Record(kShownAt);
    if (!shownAt) return true;
    // A damaged record is no reason to hold the prompt back; showing it writes a sound one.
    std::int64_t at = 0;
    // The whole text must be a number: "12x" stops the parse at the x and counts as damaged.
    auto [end, ec] = std::from_chars(shownAt->data(), shownAt->data() + shownAt->size(), at);
    if (ec != std::errc() || end != shownAt->data() + shownAt->size()) return true;
    // The quiet time is 2,592,000 seconds: shown at 1,000,000, the prompt may return from
    // 3,592,000 on. A clock set back makes the difference smaller or negative, which also refuses.
    return now_() - at >= kQuietSeconds;
}

}  // namespace engine
