#pragma once
// What the aim guide says, as `run` and `show` report it. In one attempt: where across the track
// (world z) the guide said of the aim the release launched that the ball's centre would cross the
// front of the wall, and where it first did; each nothing when it never got there.
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/math/Vector3.h"

namespace engine {
class Scene;
}

struct GuideCheck {
    std::optional<float> predicted, actual;
    bool saidTooStrong = false;  // the guide showed at the release a shot that misses the finish zone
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
    std::optional<engine::Vector3> released_;
    GuideCheck check_;
};

// {"predicted": z, "actual": z}, null for nothing.
nlohmann::ordered_json GuideCheckJson(const GuideCheck& check);

// While a drag is in progress: {"predicted": z or null, "force": the forward force of the aim the
// guide last flew (a finger that moves is followed a few frames behind), "tooStrong": whether that
// shot misses the finish zone, "tooStrongFrom": the force where a straight shot starts to, or
// null}; null when the guide is not shown.
nlohmann::ordered_json GuideOnScreen(engine::Scene& scene);
