#pragma once
// Rewarded videos without a network: a test or --ads sets whether loads succeed, fail or never
// answer. A shown video "plays" until the next Tick, which grants the reward and closes it.
#include <memory>
#include <string>
#include <vector>

#include "engine/services/RewardedVideo.h"

namespace engine {

class FakeRewardedVideoService : public RewardedVideoService {
public:
    enum class Mode { Ok, Fail, None };
    Mode mode = Mode::Ok;
    bool earnReward = true;  // false: the player closes the video early

    int loadsRequested = 0;
    int released = 0;
    std::vector<std::string> adUnitsRequested;

    void Load(const std::string& adUnitId, LoadDone done) override;
    void Release(const std::shared_ptr<RewardedVideo>& video) override;
    // One frame of the platform: a video that is playing ends now.
    void Tick();
    bool playing() const { return playing_ != nullptr; }

    static Mode ParseMode(const std::string& text);

private:
    class Video;
    std::shared_ptr<Video> playing_;
};

}  // namespace engine
