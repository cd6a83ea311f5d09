/*
 * Runs a cycle of loading, showing, rewarding and reloading around a single held video,
 * _rewardedAd. Awake reads the unit id that the LoadAd call in Start needs; the service answers
 * through OnAdLoaded, which keeps the video and attaches its handlers. ShowAd passes the reward
 * type into the callback that leads to GrantReward, and closing the video starts the next load.
 * The callbacks go through WhileAlive, so they do nothing once the component is gone.
 */
#include "RewardedAdController.h"

#include <algorithm>
#include <charconv>
#include <climits>

#include "ConfigStrings.h"
#include "Menu.h"
#include "PlayerManager.h"
#include "engine/core/Application.h"
#include "engine/core/Lookup.h"
#include "engine/services/RewardedVideo.h"

namespace {
const char* kWho = "RewardedAdController";

// The handler runs only while the component that set it still exists.
template <class F>
auto WhileAlive(const std::shared_ptr<int>& alive, F f) {
    // Only a weak pointer is captured, so a handler held by the service does not keep alive_ in
    // being, and the pointer expires when the component is destroyed. The test is made once, at
    // the start of the call.
    return [alive = std::weak_ptr<int>(alive), f = std::move(f)](auto&&... args) {
        if (!alive.expired()) f(std::forward<decltype(args)>(args)...);
    };
}

std::string Decimal(double v) {
    char buf[32];
    // to_chars writes the shortest form that reads back to the same value, 10.0 as 10 and 0.5 as
    // 0.5, with no terminating zero; hence the string is built from the two pointers.
    auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
    return std::string(buf, end);
}

template <class T>
T* Internal(engine::Scene& scene, const char* kind) {
    return engine::RequireWithTag<T>(scene, "Internal", kind, kWho);
}
}  // namespace

std::string RewardedAdController::LoadAdUnitId(const std::string& path, engine::DebugLog& log) {
    std::string id = kDefaultAdUnitId;
    ReadConfigStrings(path, "ads", {{"adUnitId", &id}}, log, "RewardedAdController");
    return id;
}

void RewardedAdController::Awake() {
    _adUnitId = LoadAdUnitId(scene().application().assetsDir + "/services.json", scene().log());
}

void RewardedAdController::Start() {
    LoadAd();
}

engine::RewardedVideoService* RewardedAdController::service() {
    engine::RewardedVideoService* ads = scene().platform().ads;
    if (!ads) scene().log().LogError("RewardedAdController: no rewarded-video service on this platform");
    return ads;
}

void RewardedAdController::LoadAd() {
    // From here until a video arrives nothing is held, so ShowAd only logs.
    if (_rewardedAd) DestroyAd();
    scene().log().Log("Loading rewarded ad.");
    if (auto* ads = service())
        ads->Load(_adUnitId, WhileAlive(alive_, [this](std::shared_ptr<engine::RewardedVideo> ad,
                                                       const std::optional<std::string>& error) {
                      OnAdLoaded(std::move(ad), error);
                  }));
}

void RewardedAdController::OnAdLoaded(std::shared_ptr<engine::RewardedVideo> ad,
                                      const std::optional<std::string>& error) {
    engine::DebugLog& log = scene().log();
    // A failed load is not repeated here; the controller stays without a video until LoadAd is
    // called again.
    if (error) {
        log.LogError("Rewarded ad failed to load an ad with error : " + *error);
        return;
    }
    if (!ad) {
        log.LogError("Unexpected error: Rewarded load event fired with null ad and null error.");
        return;
    }
    log.Log("Rewarded ad loaded with response : " + ad->ResponseInfo());
    _rewardedAd = std::move(ad);
    RegisterEventHandlers(*_rewardedAd);
}

void RewardedAdController::RegisterEventHandlers(engine::RewardedVideo& ad) {
    engine::DebugLog& log = scene().log();
    ad.onPaid = WhileAlive(alive_, [&log](long long value, const std::string& currency) {
        log.Log("Rewarded ad paid " + std::to_string(value) + " " + currency + ".");
    });
    ad.onImpression = WhileAlive(alive_, [&log] { log.Log("Rewarded ad recorded an impression."); });
    ad.onClicked = WhileAlive(alive_, [&log] { log.Log("Rewarded ad was clicked."); });
    ad.onOpened = WhileAlive(alive_, [&log] { log.Log("Rewarded ad full screen content opened."); });
    ad.onClosed = WhileAlive(alive_, [this, &log] {
        log.Log("Rewarded ad full screen content closed.");
        // Reloading releases the video whose handler this is; it must outlive the call.
        std::shared_ptr<engine::RewardedVideo> closing = _rewardedAd;
        LoadAd();
    });
    ad.onOpenFailed = WhileAlive(alive_, [&log](const std::string& error) {
        log.LogError("Rewarded ad failed to open full screen content with error : " + error);
    });
}

void RewardedAdController::ShowAd(int rewardType) {
    if (!_rewardedAd || !_rewardedAd->CanShow()) {
        scene().log().LogError("Rewarded ad is not ready yet.");
        return;
    }
    scene().log().Log("Showing rewarded ad.");
    // The type is copied into the callback, so it is still right when the reward arrives after
    // ShowAd has returned. The amount and type sent by the service are only logged and do not
    // decide the grant.
    _rewardedAd->Show(WhileAlive(alive_, [this, rewardType](const engine::VideoReward& reward) {
        GrantReward(rewardType);
        scene().log().Log("Rewarded ad granted a reward: " + Decimal(reward.amount) + " " + reward.type);
    }));
}

void RewardedAdController::GrantReward(int rewardType) {
    using Graniteworks::Menu;
    using Graniteworks::PlayerManager;
    engine::Scene& s = scene();
    switch (rewardType) {
        case 1:
            // Components are looked up before each step, so a missing one skips its own step and
            // the others still run.
            if (auto* menu = Internal<Menu>(s, "Menu")) menu->OnWatchAdNoClick();
            if (auto* menu = Internal<Menu>(s, "Menu")) menu->ShowWheelDialog();
            break;
        case 2:
            if (auto* menu = Internal<Menu>(s, "Menu")) menu->SkipLvl();
            break;
        case 3:
            if (auto* player = Internal<PlayerManager>(s, "PlayerManager")) {
                // The product saturates where a 32-bit balance would overflow.
                long long coins = static_cast<long long>(player->coinsLast) * player->daugiklis;
                // For example, 1,500,000,000 coins times 2 is 3,000,000,000, which is stored as
                // 2,147,483,647. The new total is in place before AnimateOverall is called.
                player->coinsLast = static_cast<int>(std::clamp<long long>(coins, INT_MIN, INT_MAX));
                player->AnimateOverall();
            }
            if (auto* menu = Internal<Menu>(s, "Menu")) menu->ShowSuccessButtons();
            if (auto* player = Internal<PlayerManager>(s, "PlayerManager")) player->ShowNextLvl();
            break;
        default:
            break;
    }
}

void RewardedAdController::DestroyAd() {
    if (!_rewardedAd) return;
    scene().log().Log("Destroying rewarded ad.");
    if (auto* ads = service()) ads->Release(_rewardedAd);
    // The pointer is dropped even when there is no service to release the video to, so holdsVideo
    // turns false either way.
    _rewardedAd.reset();
}

void RewardedAdController::LogResponseInfo() {
    if (_rewardedAd) scene().log().Log(_rewardedAd->ResponseInfo());
}
