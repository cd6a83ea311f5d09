#pragma once
// The game clock. `time` and `deltaTime` run on the scaled clock; the runner advances it.

namespace engine {

class Time {
public:
    float time() const { return time_; }            // scaled seconds since the scene began
    float deltaTime() const { return deltaTime_; }  // scaled duration of the last frame
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float timeScale() const { return timeScale_; }
    float fixedDeltaTime() const { return fixedDeltaTime_; }  // physics step length, scaled seconds
    long frameCount() const { return frameCount_; }

    void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    // Steps shorter than a tenth of a millisecond would stall the frame; they are raised to that.
    void SetFixedDeltaTime(float dt) { fixedDeltaTime_ = dt < 0.0001f ? 0.0001f : dt; }

    // Runner side: begins a frame that lasted `unscaledSeconds` of real time.
    void BeginFrame(float unscaledSeconds) {
        unscaledDeltaTime_ = unscaledSeconds;
        deltaTime_ = unscaledSeconds * timeScale_;
        time_ += deltaTime_;
        ++frameCount_;
    }

private:
    float time_ = 0;
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    float timeScale_ = 1;
    float fixedDeltaTime_ = 0.02f;
    long frameCount_ = 0;
};

}  // namespace engine
