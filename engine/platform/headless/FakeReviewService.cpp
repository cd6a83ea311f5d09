/*
 * Queues each operation a client starts in the owning service, where CompletePending answers and
 * empties both queues.
 */
#include "engine/platform/headless/FakeReviewService.h"

namespace engine {

class FakeReviewService::Client : public ReviewClient {
public:
    explicit Client(FakeReviewService& owner) : owner_(owner) {}

    AsyncOperation<ReviewFlowAnswer> RequestReviewFlow() override {
        ++owner_.flowsRequested;
        AsyncOperation<ReviewFlowAnswer> op;
        owner_.pendingRequests_.push_back(op);
        // Runs before the return, and also answers operations still waiting from when autoComplete
        // was off.
        if (owner_.autoComplete) owner_.CompletePending();
        return op;
    }

    AsyncOperation<bool> LaunchReviewFlow(const std::string&) override {
        ++owner_.flowsLaunched;
        AsyncOperation<bool> op;
        owner_.pendingLaunches_.push_back(op);
        if (owner_.autoComplete) owner_.CompletePending();
        return op;
    }

private:
    // A reference, so the service must outlive its clients.
    FakeReviewService& owner_;
};

std::shared_ptr<ReviewClient> FakeReviewService::CreateClient() {
    ++clientsCreated;
    return std::make_shared<Client>(*this);
}

// requestFails is read here, not when the flow was requested, so a test can still change it while
// operations wait.
void FakeReviewService::CompletePending() {
    for (auto& op : pendingRequests_)
        op.Complete(requestFails ? ReviewFlowAnswer{true, ""} : ReviewFlowAnswer{false, "review-flow"});
    for (auto& op : pendingLaunches_) op.Complete(true);
    pendingRequests_.clear();
    pendingLaunches_.clear();
}

}  // namespace engine
