/*
 * Hands out review clients that borrow the service's call queue, overlay and log, so the service
 * must outlive its clients. A request is answered from the queue that Tick runs, a launch when the
 * overlay reports its stars.
 */
#include "engine/platform/desktop/LocalReviewService.h"

#include <string>

#include "engine/core/DebugLog.h"

namespace engine {

class LocalReviewService::Client : public ReviewClient {
public:
    explicit Client(LocalReviewService& owner) : owner_(owner) {}

    AsyncOperation<ReviewFlowAnswer> RequestReviewFlow() override {
        AsyncOperation<ReviewFlowAnswer> op;
        owner_.pending_.Later([op] { op.Complete(ReviewFlowAnswer{false, "local-review-flow"}); });
        return op;
    }

    AsyncOperation<bool> LaunchReviewFlow(const std::string& token) override {
        AsyncOperation<bool> op;
        if (token.empty() || owner_.overlay_.open()) {
            op.Complete(false);
            return op;
        }
        // The log is looked up through the service when the prompt closes, so a SetLog made
        // meanwhile takes effect. Zero stars counts as not now, yet the launch still completes
        // with true.
        LocalReviewService* service = &owner_;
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

std::shared_ptr<ReviewClient> LocalReviewService::CreateClient() {
    return std::make_shared<Client>(*this);
}

}  // namespace engine
