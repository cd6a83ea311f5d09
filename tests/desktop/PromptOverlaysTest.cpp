/*
 * Checks when the review prompt and the consent form open, what closes them and what is still
 * known afterwards. A review flow runs in a fixed order: a client requests it, Tick answers the
 * request, and the launch with the granted token opens the overlay, whose buttons the tests press
 * by id. What has been shown or answered is kept in LocalServicesDatabase, so several services on
 * one database act as successive versions or launches of the game. The clock and the player's
 * activity are plain values that the tests change between steps.
 */
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "engine/core/DebugLog.h"
#include "engine/platform/desktop/ConsentOverlay.h"
#include "engine/platform/desktop/LocalReviewService.h"
#include "engine/platform/desktop/LocalServicesDatabase.h"
#include "engine/services/PlayerActivity.h"

using namespace engine;

namespace {
// A review service on records in memory, with a clock the test moves.
struct ReviewFixture {
    // Members are initialised in the order they are declared, so the log, the records, the
    // activity and the clock must stay above the review service that is built from them. Its clock
    // captures this, so a copied or moved fixture would still read the old object's time.
    DebugLog log;
    LocalServicesDatabase records{":memory:", log};
    PlayerActivity activity;
    std::int64_t now = 1'800'000'000;
    LocalReviewService review{log, records, activity, "1.2.0", [this] { return now; }};

    // Asks for a flow and launches it as the game does; true when the prompt came up.
    bool Ask() {
        // False can mean a refused request or a launch that opened nothing. A prompt that did open
        // is dismissed before returning, so a later call never fails merely because the last
        // prompt is still up.
        auto client = review.CreateClient();
        AsyncOperation<ReviewFlowAnswer> request = client->RequestReviewFlow();
        review.Tick();
        if (!request.isDone() || request.result().error) return false;
        client->LaunchReviewFlow(request.result().token);
        const bool shown = review.overlay().open();
        if (shown) review.overlay().OnButton(ReviewOverlay::kNotNow);
        return shown;
    }
};
}  // namespace

TEST(LocalReviewService, AGrantedFlowShowsThePromptUntilThePlayerAnswers) {
    ReviewFixture f;
    auto client = f.review.CreateClient();
    AsyncOperation<ReviewFlowAnswer> request = client->RequestReviewFlow();
    EXPECT_FALSE(request.isDone());
    f.review.Tick();
    ASSERT_TRUE(request.isDone());
    EXPECT_FALSE(request.result().error);

    AsyncOperation<bool> launch = client->LaunchReviewFlow(request.result().token);
    ASSERT_TRUE(f.review.overlay().open());
    f.review.overlay().OnButton(ReviewOverlay::kSubmit);  // no star yet: stays up
    EXPECT_FALSE(launch.isDone());
    // The star buttons have consecutive ids starting at one star, so kFirstStar + 3 is the fourth
    // star and gives a rating of 4.
    f.review.overlay().OnButton(ReviewOverlay::kFirstStar + 3);
    EXPECT_EQ(f.review.overlay().stars(), 4);
    f.review.overlay().OnButton(ReviewOverlay::kSubmit);
    EXPECT_TRUE(launch.isDone());
    EXPECT_FALSE(f.review.overlay().open());
    EXPECT_TRUE(f.log.Contains("REVIEW: rated 4 of 5"));
}

TEST(LocalReviewService, NotNowBackOrABusyPromptEndTheLaunch) {
    ReviewFixture f;
    auto client = f.review.CreateClient();
    AsyncOperation<bool> first = client->LaunchReviewFlow("token");
    AsyncOperation<bool> second = client->LaunchReviewFlow("token");
    EXPECT_TRUE(second.isDone()) << "a prompt is already up";
    f.review.overlay().OnBack();
    EXPECT_TRUE(first.isDone());
    // OnBack has closed the first prompt by now, so this launch does not end for the reason the
    // second one did.
    EXPECT_TRUE(client->LaunchReviewFlow("").isDone());
}

// As a store would: once a version, 30 days apart at the least, never over an attempt.
TEST(LocalReviewService, ThePromptComesOnceAVersionAndNotWithinThirtyDays) {
    ReviewFixture f;
    f.activity.attemptUnderway = true;
    EXPECT_FALSE(f.Ask()) << "an attempt is being aimed or in flight";
    f.activity.attemptUnderway = false;
    EXPECT_TRUE(f.Ask());
    // 400 days is far beyond the quiet time, so only the rule of one prompt per version can refuse
    // here.
    f.now += 400 * 24 * 3600;
    EXPECT_FALSE(f.Ask()) << "this version has asked already, however long ago";

    // Each update asks once, but never within 30 days of the last prompt.
    LocalReviewService update{f.log, f.records, f.activity, "1.3.0", [&f] { return f.now; }};
    // This service has its own overlay and its own Tick but shares the fixture's records, so it
    // knows of the prompt shown under 1.2.0, now 400 days old.
    auto client = update.CreateClient();
    AsyncOperation<ReviewFlowAnswer> first = client->RequestReviewFlow();
    update.Tick();
    ASSERT_FALSE(first.result().error);
    client->LaunchReviewFlow(first.result().token);
    ASSERT_TRUE(update.overlay().open());
    update.overlay().OnBack();

    LocalReviewService next{f.log, f.records, f.activity, "1.4.0", [&f] { return f.now; }};
    client = next.CreateClient();
    // The quiet time counts from the prompt 1.3.0 has just shown at the current f.now. One second
    // short of it is refused; the added second makes the age exactly kQuietSeconds, which is
    // enough.
    f.now += LocalReviewService::kQuietSeconds - 1;
    AsyncOperation<ReviewFlowAnswer> early = client->RequestReviewFlow();
    next.Tick();
    EXPECT_TRUE(early.result().error) << "a new version, but the last prompt is not 30 days old";
    f.now += 1;
    AsyncOperation<ReviewFlowAnswer> due = client->RequestReviewFlow();
    next.Tick();
    ASSERT_FALSE(due.result().error);
    // The rule holds again at the launch: an attempt started since the grant.
    f.activity.attemptUnderway = true;
    client->LaunchReviewFlow(due.result().token);
    EXPECT_FALSE(next.overlay().open());
}

TEST(LocalReviewService, TheRecordsOutliveTheProcess) {
    desktoptest::TempFolder folder;
    DebugLog log;
    PlayerActivity idle;
    {
        LocalServicesDatabase records(folder.File("services.db"), log);
        // The inner scope ends with the review service destroyed first and then the database, so
        // the file is opened again only after its first user is gone.
        LocalReviewService review(log, records, idle, "1.2.0");
        auto client = review.CreateClient();
        client->LaunchReviewFlow("token");
        // Nobody answers this prompt: being shown is enough for it to count in the next launch.
        EXPECT_TRUE(review.overlay().open());
    }
    LocalServicesDatabase records(folder.File("services.db"), log);
    LocalReviewService review(log, records, idle, "1.2.0");
    auto client = review.CreateClient();
    AsyncOperation<ReviewFlowAnswer> again = client->RequestReviewFlow();
    review.Tick();
    EXPECT_TRUE(again.result().error) << "shown in an earlier launch";
}

TEST(ConsentOverlay, AsksOnceKeepsTheAnswerAndAsksAgainAfterAReset) {
    DebugLog log;
    LocalServicesDatabase db(":memory:", log);
    ConsentOverlay consent(db);
    int done = 0;
    // Starts with a text so that an empty value later proves the callback ran and reported no
    // error.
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

    // The stored answer settles this request at once: the callback runs, taking done from 1 to 2,
    // and no form opens.
    consent.ShowIfRequired(answer);
    EXPECT_FALSE(consent.open());
    EXPECT_EQ(done, 2);

    consent.Reset();
    EXPECT_TRUE(consent.required());
    consent.ShowIfRequired(answer);
    // Only this second request is answered here, taking done from 2 to 3 with an error. The first
    // stays pending and its form stays up for the button below.
    consent.ShowIfRequired(answer);  // a second request while it is up fails at once
    EXPECT_EQ(done, 3);
    EXPECT_TRUE(lastError.has_value());
    consent.OnButton(ConsentOverlay::kAgree);
    EXPECT_EQ(db.Consent(), "personalised");
}
