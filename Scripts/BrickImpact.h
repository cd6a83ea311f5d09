#pragma once
// The crash, seen: where a brick of the wall is first knocked out of place, a puff of dust rises
// and chips in the brick's own colour fly out. It sits on the object named "BrickImpact"; the
// bricks call it at their first hit. A scene without it simply shows no dust.
#include "engine/core/Component.h"

namespace engine {
class GameObject;
class ParticleSystem;
struct Material;
}  // namespace engine

namespace Graniteworks {

class BrickImpact : public engine::Component {
public:
    // Scene-set.
    engine::ParticleSystem* dust = nullptr;
    engine::ParticleSystem* chips = nullptr;
    int dustCount = 12;
    int chipCount = 14;

    // The dust and chips for `brick`, whose resting look was `restingMaterial`, in the scene's
    // "BrickImpact", when the scene has one.
    static void AtFirstHit(engine::GameObject& brick, const engine::Material* restingMaterial);
    void Burst(const engine::GameObject& brick, const engine::Material* restingMaterial);
};

}  // namespace Graniteworks
