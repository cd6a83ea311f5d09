#pragma once
// Private to engine/platform/desktop: times the drawing passes for the benchmark. Switched off it
// costs nothing; switched on, every lap first waits for the GL to finish what was asked of it,
// so a pass is charged its own rasterising and not the next one's.
//   PassClock clock;  clock.SetOn(true);
//   clock.Start();  DrawShadows();  clock.Lap(times.shadow);  DrawLit();  clock.Lap(times.lit);
#include <chrono>

namespace engine::gl {

class PassClock {
public:
    void SetOn(bool on) { on_ = on; }
    bool on() const { return on_; }
    // Finishes the work before the first pass, so that it is charged to none.
    void Start();
    // Adds the milliseconds since the last Start or Lap to `into`.
    void Lap(float& into);

private:
    bool on_ = false;
    std::chrono::steady_clock::time_point last_{};
};

}  // namespace engine::gl
