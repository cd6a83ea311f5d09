#include "AppReview.h"

#include "engine/core/Scene.h"
#include "engine/services/ReviewService.h"

void AppReview::Review() {
    if (!scene().platform().review) {
        scene().log().LogError("AppReview: no review service on this platform");
        return;
    }
    scene().StartRoutine(review());
}

engine::Routine AppReview::review() {
    // Each request keeps its own client alive for its whole run, whatever later requests do.
    std::shared_ptr<engine::ReviewClient> client = scene().platform().review->CreateClient();
    _reviewManager = client;
    co_await engine::WaitForSeconds{scene().time(), 1.0f};

    engine::ReviewFlowAnswer answer = co_await client->RequestReviewFlow();
    if (answer.error) co_return;
    _playReviewInfo = answer.token;
    co_await client->LaunchReviewFlow(answer.token);
    _playReviewInfo.reset();
}
