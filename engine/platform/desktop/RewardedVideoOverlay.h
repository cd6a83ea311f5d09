#pragma once
// The desktop's rewarded "video": a full-screen overlay with a five-second countdown and its
// progress bar. Watching it to the end earns the reward; closing it early (its close button or
// the back key) earns nothing. Counts real time, so it stands still while the window is away.
#include <functional>
#include <vector>

#include "engine/platform/desktop/Overlay.h"

namespace engine {

class RewardedVideoOverlay : public Overlay {
public:
    enum Action { kClose = 1 };
    static constexpr float kSeconds = 5;

    // Starts playing; `finished` is called once with whether the reward was earned.
    void Play(std::function<void(bool earned)> finished);

    bool open() const override { return static_cast<bool>(finished_); }
    std::vector<OverlayItem> Layout() const override;
    void OnButton(int action) override;
    void OnBack() override { Finish(false); }
    void Tick(float realSeconds) override;

private:
    void Finish(bool earned);
    std::function<void(bool)> finished_;
    float elapsed_ = 0;
};

}  // namespace engine
