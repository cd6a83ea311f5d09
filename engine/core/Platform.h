#pragma once
// The platform services a scene uses. The runner that builds a scene owns them and keeps them
// alive for the scene's life; the headless and desktop back ends each fill every slot.

namespace engine {

class KeyValueStore;
class GameServicesClient;
class ReviewService;
class AnalyticsReporter;
class LinkOpener;
class HttpClient;
class RewardedVideoService;
class ConsentService;
class DebugLog;
struct ServiceTexts;
struct PlayerActivity;

struct Platform {
    DebugLog* log = nullptr;  // when empty the scene keeps a log of its own
    KeyValueStore* store = nullptr;
    GameServicesClient* games = nullptr;
    ReviewService* review = nullptr;
    AnalyticsReporter* analytics = nullptr;
    LinkOpener* links = nullptr;
    HttpClient* http = nullptr;
    RewardedVideoService* ads = nullptr;
    ConsentService* consent = nullptr;
    ServiceTexts* serviceTexts = nullptr;  // the words of the platform's own screens
    PlayerActivity* activity = nullptr;    // what the player is doing, for those screens
};

}  // namespace engine
