/*
 * Finds the scene's effect object by name for a brick that was just hit and emits both particle
 * bursts there; an absent or disabled component means no effect.
 */
#include "BrickImpact.h"

#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/world/ParticleSystem.h"

namespace Graniteworks {

void BrickImpact::AtFirstHit(engine::GameObject& brick, const engine::Material* restingMaterial) {
    if (engine::GameObject* effects = brick.scene().Find("BrickImpact"))
        if (auto* impact = effects->GetComponent<BrickImpact>(); impact && impact->enabled())
            impact->Burst(brick, restingMaterial);
}

void BrickImpact::Burst(const engine::GameObject& brick, const engine::Material* restingMaterial) {
    // The brick's position now, already past its move threshold, rather than its rest place.
    const engine::Vector3 at = brick.transform().position();
    const float now = scene().time().time();
    if (dust) dust->Emit(at, dustCount, now);
    // Chips of the brick as it stood, not of the colour that counts it.
    if (chips)
        chips->Emit(at, chipCount, now, restingMaterial ? restingMaterial->color : engine::Color::white());
}

}  // namespace Graniteworks
