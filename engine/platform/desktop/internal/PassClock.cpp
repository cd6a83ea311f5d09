/*
 * Times passes by draining the GL before each reading of a steady clock.
 */
#include "engine/platform/desktop/internal/PassClock.h"

#include "engine/platform/desktop/internal/GlApi.h"

namespace engine::gl {

void PassClock::Start() {
    if (!on_) return;
    glFinish();
    last_ = std::chrono::steady_clock::now();
}

void PassClock::Lap(float& into) {
    if (!on_) return;
    glFinish();
    auto now = std::chrono::steady_clock::now();
    into += std::chrono::duration<float, std::milli>(now - last_).count();
    // The next lap starts from this reading, so laps leave no gap between them.
    last_ = now;
}

}  // namespace engine::gl
