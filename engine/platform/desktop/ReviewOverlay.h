#pragma once
// The desktop's in-app review prompt: five stars to pick, "Submit" and "Not now". Whatever the
// player does, the game learns nothing of it; the rating is kept in the log for the curious.
#include <functional>
#include <vector>

#include "engine/platform/desktop/Overlay.h"

namespace engine {

class ReviewOverlay : public Overlay {
public:
    enum Action { kNotNow = 1, kSubmit = 2, kFirstStar = 10 };  // stars are kFirstStar + 0..4

    // Opens the prompt; `over` is called once with the stars given (0: none, or "Not now").
    void Show(std::function<void(int stars)> over);
    int stars() const { return stars_; }

    bool open() const override { return static_cast<bool>(over_); }
    std::vector<OverlayItem> Layout() const override;
    void OnButton(int action) override;
    void OnBack() override { Finish(0); }

private:
    void Finish(int stars);
    std::function<void(int)> over_;
    int stars_ = 0;
};

}  // namespace engine
