#include "FinishZoneFit.h"

#include <algorithm>

#include "BrickManager.h"
#include "engine/core/Lookup.h"
#include "engine/physics/BoxCollider.h"

namespace Graniteworks {

namespace {
const char* kWho = "FinishZoneFit";
}

void FinishZoneFit::Start() {
    zone_ = engine::RequireComponent<engine::BoxCollider>(scene(), &gameObject(), "BoxCollider", kWho);
}

void FinishZoneFit::Update() {
    auto* levels = engine::RequireWithTag<BrickManager>(scene(), "Internal", "BrickManager", kWho);
    if (!zone_ || !levels) return;
    const engine::GameObject* wall = scene().Find(levels->CurrentWallName());
    // A wall is moved to the playing spot by every set-up, so its height there is measured afresh.
    const float y = wall ? wall->transform().position().y : 0;
    if (wall != fitted_ || y != fittedY_ || !fitted_) Fit(wall);
}

float FinishZoneFit::TopAbove(const engine::GameObject& wall, float base) {
    float top = 0;
    for (const engine::Transform* brick : wall.transform().children())
        top = std::max(top, brick->position().y + brick->lossyScale().y / 2 - base);
    return top;
}

void FinishZoneFit::Fit(const engine::GameObject* wall) {
    fitted_ = wall;
    fittedY_ = wall ? wall->transform().position().y : 0;
    float height = wall ? TopAbove(*wall, transform().position().y) : 0;
    if (height <= 0) height = emptyHeight;
    engine::Vector3 size = zone_->size();
    engine::Vector3 center = zone_->center();
    zone_->SetSize({size.x, height, size.z});
    zone_->SetCenter({center.x, height / 2, center.z});
}

}  // namespace Graniteworks
