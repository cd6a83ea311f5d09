#pragma once
// The aim guide's word against the ball's deed in one attempt: where across the track (world z) the
// guide said at the release that the ball's centre would cross the front of the wall, and where
// it first did; each nothing when it never got there.
#include <optional>

#include "engine/math/Vector3.h"

namespace engine {
class Scene;
}

struct GuideCheck {
    std::optional<float> predicted, actual;
};

class GuideWatch {
public:
    // Once the attempt is set up, before its first frame.
    explicit GuideWatch(engine::Scene& scene);
    // After each frame of the attempt.
    void AfterFrame();
    const GuideCheck& check() const { return check_; }

private:
    engine::Scene& scene_;
    std::optional<float> front_;
    std::optional<engine::Vector3> last_;
    GuideCheck check_;
};
