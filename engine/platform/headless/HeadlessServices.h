#pragma once
// The headless back end's platform services: fakes whose answers a test or a command-line flag
// sets, and recorders of what the game asked for. The store and the log come from the caller.
#include <memory>

#include "engine/core/Platform.h"
#include "engine/platform/headless/FakeConsentService.h"
#include "engine/platform/headless/FakeGameServices.h"
#include "engine/platform/headless/FakeReviewService.h"
#include "engine/platform/headless/FakeRewardedVideoService.h"
#include "engine/platform/headless/RecordingAnalytics.h"
#include "engine/platform/headless/RecordingLinkOpener.h"
#include "engine/services/HttpClient.h"
#include "engine/services/ServiceTexts.h"

namespace engine {

class HeadlessServices {
public:
    FakeGameServices games;
    FakeReviewService review;
    RecordingAnalytics analytics;
    RecordingLinkOpener links;
    FakeRewardedVideoService ads;
    FakeConsentService consent;
    ServiceTexts texts;  // as the game last wrote them

    // A platform that uses these services with the given store, log and HTTP client.
    Platform MakePlatform(KeyValueStore& store, DebugLog& log, HttpClient* http) {
        Platform p;
        p.store = &store;
        p.log = &log;
        p.games = &games;
        p.review = &review;
        p.analytics = &analytics;
        p.links = &links;
        p.http = http;
        p.ads = &ads;
        p.consent = &consent;
        p.serviceTexts = &texts;
        return p;
    }
};

}  // namespace engine
