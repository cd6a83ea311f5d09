#pragma once
// A review service whose answers a test sets. With autoComplete off, operations wait until
// CompletePending() so a test can look at a routine half-way.
#include <memory>
#include <vector>

#include "engine/services/ReviewService.h"

namespace engine {

class FakeReviewService : public ReviewService {
public:
    bool requestFails = false;
    bool autoComplete = true;

    int clientsCreated = 0;
    int flowsRequested = 0;
    int flowsLaunched = 0;

    std::shared_ptr<ReviewClient> CreateClient() override;
    void CompletePending();

private:
    class Client;
    std::vector<AsyncOperation<ReviewFlowAnswer>> pendingRequests_;
    std::vector<AsyncOperation<bool>> pendingLaunches_;
};

}  // namespace engine
