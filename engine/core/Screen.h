#pragma once
// The screen the game draws on, and the running application.
#include <functional>
#include <string>

namespace engine {

enum class ScreenOrientation { LandscapeLeft, LandscapeRight, Portrait, PortraitUpsideDown };

class Screen {
public:
    int width() const { return width_; }
    int height() const { return height_; }
    bool fullScreen() const { return fullScreen_; }
    int refreshRate() const { return refreshRate_; }
    ScreenOrientation orientation() const { return orientation_; }

    // The platform applies the change (the headless screen just takes the numbers).
    void SetResolution(int w, int h, bool fullScreen) {
        width_ = w;
        height_ = h;
        fullScreen_ = fullScreen;
        if (onResolution_) onResolution_(w, h, fullScreen);
    }

    // Platform side.
    void Reset(int w, int h, ScreenOrientation o, int refreshRate = 60) {
        width_ = w;
        height_ = h;
        orientation_ = o;
        refreshRate_ = refreshRate;
    }
    void OnResolutionChange(std::function<void(int, int, bool)> f) { onResolution_ = std::move(f); }

private:
    int width_ = 1280, height_ = 720;
    bool fullScreen_ = true;
    int refreshRate_ = 60;
    ScreenOrientation orientation_ = ScreenOrientation::LandscapeLeft;
    std::function<void(int, int, bool)> onResolution_;
};

}  // namespace engine
