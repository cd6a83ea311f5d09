#pragma once
// Fits the finish zone's trigger to the wall in play: from the track up to the top of its highest
// brick, so that a ball that would touch the wall enters it and one that sails over the wall does
// not, and flies on off the track as a shot too strong. Its object stands on the track surface;
// the trigger is the object's BoxCollider. The wall is looked for again only once the fitted one has left the
// playing spot.
#include "engine/core/Component.h"

namespace engine {
class BoxCollider;
class GameObject;
}  // namespace engine

namespace Graniteworks {

class BrickManager;

class FinishZoneFit : public engine::Component {
public:
    // Scene-set: the trigger's height for a wall that has no bricks (and before the first fit).
    float emptyHeight = 2;

    void Start() override;
    void Update() override;

    // The height of the top of `wall`'s highest child above `base`, or nothing for a wall of none.
    static float TopAbove(const engine::GameObject& wall, float base);

private:
    void Fit(const engine::GameObject* wall);
    engine::BoxCollider* zone_ = nullptr;
    const BrickManager* levels_ = nullptr;
    const engine::GameObject* fitted_ = nullptr;
};

}  // namespace Graniteworks
