/*
 * Samples the scene after each frame to set the guide's prediction beside the ball's real
 * crossing: while the pointer is held the prediction is overwritten, and once the ball is launched
 * its successive positions are compared with the front.
 */
#include "app/AttemptGuide.h"

#include "AimGuide.h"
#include "Controls.h"
#include "PlayerManager.h"
#include "engine/core/Scene.h"

GuideWatch::GuideWatch(engine::Scene& scene) : scene_(scene), front_(Graniteworks::AimGuide::WallFront(scene)) {}

void GuideWatch::AfterFrame() {
    engine::GameObject* internal = scene_.FindWithTag("Internal");
    auto* controls = internal ? internal->GetComponent<Graniteworks::Controls>() : nullptr;
    auto* run = internal ? internal->GetComponent<Graniteworks::PlayerManager>() : nullptr;
    engine::GameObject* guideObject = scene_.Find("AimGuide");
    auto* guide = guideObject ? guideObject->GetComponent<Graniteworks::AimGuide>() : nullptr;
    // The last frame of the drag is the one the release launches from.
    if (controls && controls->mouseClicked && guide && guide->shown()) check_.predicted = guide->predictedZ();
    if (!run || !run->ballDroped || !run->player || !front_ || check_.actual) return;
    const engine::Vector3 now = run->player->transform().position();
    // The crossing falls between two frames, so z is interpolated: with the front at x 10, going
    // from x 9, z 1 to x 11, z 2 gives 1.5. The strict test keeps the divisor above zero.
    if (last_ && last_->x < *front_ && now.x >= *front_)
        check_.actual = last_->z + (now.z - last_->z) * (*front_ - last_->x) / (now.x - last_->x);
    last_ = now;
}
