/*
 * Works the review prompt and the consent form without a window, calling OnButton and OnBack where
 * a player would click or go back. The review client answers through AsyncOperations and the
 * consent form through a callback; the tests check when each answer comes and what it leaves in
 * the log or the database.
 */
#include <gtest/gtest.h>

#include "engine/core/DebugLog.h"
#include "engine/platform/desktop/ConsentOverlay.h"
#include "engine/platform/desktop/LocalReviewService.h"
#include "engine/platform/desktop/LocalServicesDatabase.h"

using namespace engine;

TEST(LocalReviewService, AGrantedFlowShowsThePromptUntilThePlayerAnswers) {
    DebugLog log;
    LocalReviewService review(log);
    auto client = review.CreateClient();
    AsyncOperation<ReviewFlowAnswer> request = client->RequestReviewFlow();
    // The request waits for the service's Tick(), so it must still be pending here.
    EXPECT_FALSE(request.isDone());
    review.Tick();
    ASSERT_TRUE(request.isDone());
    EXPECT_FALSE(request.result().error);

    AsyncOperation<bool> launch = client->LaunchReviewFlow(request.result().token);
    ASSERT_TRUE(review.overlay().open());
    review.overlay().OnButton(ReviewOverlay::kSubmit);  // no star yet: stays up
    EXPECT_FALSE(launch.isDone());
    // Stars count up from kFirstStar, so + 3 is the fourth and stars() gives 4.
    review.overlay().OnButton(ReviewOverlay::kFirstStar + 3);
    EXPECT_EQ(review.overlay().stars(), 4);
    review.overlay().OnButton(ReviewOverlay::kSubmit);
    EXPECT_TRUE(launch.isDone());
    EXPECT_FALSE(review.overlay().open());
    EXPECT_TRUE(log.Contains("REVIEW: rated 4 of 5"));
}

TEST(LocalReviewService, NotNowBackOrABusyPromptEndTheLaunch) {
    DebugLog log;
    LocalReviewService review(log);
    auto client = review.CreateClient();
    AsyncOperation<bool> first = client->LaunchReviewFlow("token");
    AsyncOperation<bool> second = client->LaunchReviewFlow("token");
    // The second launch ends at once while the first goes on waiting for the player.
    EXPECT_TRUE(second.isDone()) << "a prompt is already up";
    review.overlay().OnBack();
    EXPECT_TRUE(first.isDone());
    AsyncOperation<bool> third = client->LaunchReviewFlow("token");
    review.overlay().OnButton(ReviewOverlay::kNotNow);
    EXPECT_TRUE(third.isDone());
    // No prompt is up any more, so it is the empty token that ends this launch at once.
    EXPECT_TRUE(client->LaunchReviewFlow("").isDone());
}

TEST(ConsentOverlay, AsksOnceKeepsTheAnswerAndAsksAgainAfterAReset) {
    DebugLog log;
    // SQLite's name for a database held in memory, so no earlier answer is found.
    LocalServicesDatabase db(":memory:", log);
    ConsentOverlay consent(db);
    int done = 0;
    // Starts with a value, so that nullopt later proves the callback set it.
    std::optional<std::string> lastError{"none yet"};
    auto answer = [&](std::optional<std::string> e) {
        ++done;
        lastError = e;
    };
    consent.ShowIfRequired(answer);
    ASSERT_TRUE(consent.open());
    consent.OnBack();  // the form wants an answer
    EXPECT_TRUE(consent.open());
    consent.OnButton(ConsentOverlay::kDecline);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(lastError, std::nullopt);
    EXPECT_EQ(db.Consent(), "non-personalised");

    // With an answer stored, the callback runs at once and no form opens.
    consent.ShowIfRequired(answer);
    EXPECT_FALSE(consent.open());
    EXPECT_EQ(done, 2);

    consent.Reset();
    EXPECT_TRUE(consent.required());
    consent.ShowIfRequired(answer);
    consent.ShowIfRequired(answer);  // a second request while it is up fails at once
    // Only the refused second request has called back; the first still waits for a button.
    EXPECT_EQ(done, 3);
    EXPECT_TRUE(lastError.has_value());
    consent.OnButton(ConsentOverlay::kAgree);
    EXPECT_EQ(db.Consent(), "personalised");
}
