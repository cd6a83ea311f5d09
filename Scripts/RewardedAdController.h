#pragma once
// Keeps one rewarded video loaded, shows it when a dialog asks, and carries out the reward the
// video was asked for once the advertising service reports it earned. Sits on the object tagged
// "ads". Reward types: 1 a spin of the prize wheel, 2 skipping the level, 3 the run's coins
// multiplied; any other type grants nothing.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class DebugLog;
class RewardedVideo;
class RewardedVideoService;
}  // namespace engine

class RewardedAdController : public engine::Component {
public:
    // Google's published test unit: it serves test videos only, until the build's own id is configured.
    static constexpr const char* kDefaultAdUnitId = "ca-app-pub-3940256099942544/5224354917";

    void Awake() override;
    void Start() override;

    // Requests a new video, releasing a held one first.
    void LoadAd();
    // Shows the held video for `rewardType`, or logs that none is ready and does nothing else.
    void ShowAd(int rewardType);
    // Releases the held video, if any.
    void DestroyAd();
    void LogResponseInfo();

    const std::string& adUnitId() const { return _adUnitId; }
    bool holdsVideo() const { return _rewardedAd != nullptr; }

    // The "ads" object's "adUnitId" of a JSON file; a missing file or key gives the default, a
    // malformed file too, with an error line.
    static std::string LoadAdUnitId(const std::string& path, engine::DebugLog& log);

private:
    void OnAdLoaded(std::shared_ptr<engine::RewardedVideo> ad, const std::optional<std::string>& error);
    void RegisterEventHandlers(engine::RewardedVideo& ad);
    void GrantReward(int rewardType);
    engine::RewardedVideoService* service();

    std::string _adUnitId = kDefaultAdUnitId;
    std::shared_ptr<engine::RewardedVideo> _rewardedAd;
    // The service may answer after the scene is gone; its handlers check this first.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
