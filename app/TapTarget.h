#pragma once
// Where a player would touch an object to tap it: a screen point inside the object's rectangle
// at which the real hit test lands on it. When there is none, the reason names what stops it.
#include <optional>
#include <string>

#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

struct TapTarget {
    std::optional<engine::Vector2> point;
    std::string whyNot;  // set when there is no point
};

TapTarget FindTapPoint(engine::Scene& scene, const std::string& objectName);
TapTarget FindTapPoint(engine::Scene& scene, engine::GameObject& target);
