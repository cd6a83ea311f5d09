#include "FinishZoneFit.h"

#include <algorithm>

#include "BrickManager.h"
#include "engine/core/Lookup.h"
#include "engine/physics/BoxCollider.h"

namespace Graniteworks {

namespace {
const char* kWho = "FinishZoneFit";
constexpr float kSameSpot = 1e-3f;
}  // namespace

void FinishZoneFit::Start() {
    zone_ = engine::RequireComponent<engine::BoxCollider>(scene(), &gameObject(), "BoxCollider", kWho);
    levels_ = engine::RequireWithTag<BrickManager>(scene(), "Internal", "BrickManager", kWho);
}

void FinishZoneFit::Update() {
    if (!zone_ || !levels_) return;
    // Every wall but the one in play is parked far away, so while the fitted wall still stands at
    // the playing spot nothing changed, and the stored level need not be read again.
    if (fitted_ && engine::Vector3::Distance(fitted_->transform().position(), levels_->stg1) < kSameSpot)
        return;
    Fit(scene().Find(levels_->CurrentWallName()));
}

float FinishZoneFit::TopAbove(const engine::GameObject& wall, float base) {
    float top = 0;
    for (const engine::Transform* brick : wall.transform().children())
        top = std::max(top, brick->position().y + brick->lossyScale().y / 2 - base);
    return top;
}

void FinishZoneFit::Fit(const engine::GameObject* wall) {
    fitted_ = wall;
    float height = wall ? TopAbove(*wall, transform().position().y) : 0;
    if (height <= 0) height = emptyHeight;
    engine::Vector3 size = zone_->size();
    engine::Vector3 center = zone_->center();
    zone_->SetSize({size.x, height, size.z});
    zone_->SetCenter({center.x, height / 2, center.z});
}

}  // namespace Graniteworks
