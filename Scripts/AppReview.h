#pragma once
// Asks the platform's review service for its rating prompt, one request per call. Whether the
// prompt shows is the service's business; the game never learns the outcome.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class ReviewClient;
}

class AppReview : public engine::Component {
public:
    void Review();

    // The most recent request's client and granted flow (none outside a launch).
    const std::shared_ptr<engine::ReviewClient>& reviewManager() const { return _reviewManager; }
    const std::optional<std::string>& playReviewInfo() const { return _playReviewInfo; }

private:
    engine::Routine review();

    std::shared_ptr<engine::ReviewClient> _reviewManager;
    std::optional<std::string> _playReviewInfo;
};
