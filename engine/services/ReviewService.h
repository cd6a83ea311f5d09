#pragma once
// The in-app review service: ask for a review flow, then launch it.
#include <memory>
#include <string>

#include "engine/core/Async.h"

namespace engine {

struct ReviewFlowAnswer {
    bool error = true;  // anything but "no error"
    std::string token;  // the granted flow, when there is no error
};

class ReviewClient {
public:
    virtual ~ReviewClient() = default;
    virtual AsyncOperation<ReviewFlowAnswer> RequestReviewFlow() = 0;
    // Completes when the prompt is over or was not shown; the value says nothing the game uses.
    virtual AsyncOperation<bool> LaunchReviewFlow(const std::string& token) = 0;
};

class ReviewService {
public:
    virtual ~ReviewService() = default;
    virtual std::shared_ptr<ReviewClient> CreateClient() = 0;
};

}  // namespace engine
