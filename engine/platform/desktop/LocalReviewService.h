#pragma once
// The in-app review service of the desktop: every flow request is granted on the next frame, and
// launching the flow shows the review overlay; the launch completes when the prompt closes. A
// launch while the prompt is already up completes at once, as a store's quota would.
#include <memory>

#include "engine/platform/desktop/PendingCalls.h"
#include "engine/platform/desktop/ReviewOverlay.h"
#include "engine/services/ReviewService.h"

namespace engine {

class DebugLog;

class LocalReviewService : public ReviewService {
public:
    explicit LocalReviewService(DebugLog& log) : log_(&log) {}
    std::shared_ptr<ReviewClient> CreateClient() override;

    void Tick() { pending_.RunDue(); }
    ReviewOverlay& overlay() { return overlay_; }
    void SetLog(DebugLog& log) { log_ = &log; }

private:
    class Client;
    DebugLog* log_;
    PendingCalls pending_;
    ReviewOverlay overlay_;
};

}  // namespace engine
