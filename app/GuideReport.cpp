/*
 * Reads the aim guide's prediction from the scene, for a report of the moment or for a whole
 * attempt. GuideWatch has to be called after each frame, as it follows three things across frames:
 * the last aim dragged, the guide's answer to that aim, and the ball's position until it first
 * passes the wall's front. The guide's answer and the crossing may arrive frames apart, so each is
 * stored as it comes.
 */
#include "app/GuideReport.h"

#include "AimGuide.h"
#include "Controls.h"
#include "PlayerManager.h"
#include "engine/core/Scene.h"

namespace {
nlohmann::ordered_json OrNull(std::optional<float> v) {
    return v ? nlohmann::ordered_json(*v) : nlohmann::ordered_json(nullptr);
}

Graniteworks::AimGuide* Guide(engine::Scene& scene) {
    engine::GameObject* o = scene.Find("AimGuide");
    return o ? o->GetComponent<Graniteworks::AimGuide>() : nullptr;
}
}  // namespace

nlohmann::ordered_json GuideCheckJson(const GuideCheck& check) {
    return {{"predicted", OrNull(check.predicted)}, {"actual", OrNull(check.actual)}};
}

nlohmann::ordered_json GuideOnScreen(engine::Scene& scene) {
    Graniteworks::AimGuide* guide = Guide(scene);
    if (!guide || !guide->shown()) return nullptr;
    const std::optional<engine::Vector3> flown = guide->flownFor();
    return {{"predicted", OrNull(guide->predictedZ())},
            {"force", OrNull(flown ? std::optional<float>(flown->x) : std::nullopt)},
            {"tooStrong", guide->tooStrongNow()},
            {"tooStrongFrom", OrNull(guide->tooStrongForce())}};
}

GuideWatch::GuideWatch(engine::Scene& scene)
    : scene_(scene), front_(Graniteworks::AimGuide::WallFront(scene)) {}

void GuideWatch::AfterFrame() {
    engine::GameObject* internal = scene_.FindWithTag("Internal");
    auto* controls = internal ? internal->GetComponent<Graniteworks::Controls>() : nullptr;
    auto* run = internal ? internal->GetComponent<Graniteworks::PlayerManager>() : nullptr;
    Graniteworks::AimGuide* guide = Guide(scene_);
    // The aim of the drag's last frame is the one the release launches; the guide's word on it
    // comes once it has flown it, which may be a few frames after the release.
    if (controls && controls->mouseClicked) {
        const engine::Vector3 aim =
            Graniteworks::AimGuide::ImpulseOf(controls->rotationX, controls->rotationY);
        // A changed aim makes the earlier prediction stale, so it is cleared; an unchanged one
        // keeps it. On the first drag frame released_ is empty, which counts as different.
        if (aim != released_) check_ = {std::nullopt, check_.actual, false};
        released_ = aim;
    }
    // released_ is tested by itself because two empty optionals compare equal, which would pass
    // for an answer before any drag.
    if (guide && released_ && guide->flownFor() == released_) {
        check_.predicted = guide->predictedZ();
        check_.saidTooStrong = guide->tooStrongNow();
    }
    if (!run || !run->ballDroped || !run->player || !front_ || check_.actual) return;
    const engine::Vector3 now = run->player->transform().position();
    // The crossing is interpolated between two frames: with the front at x 10, a move from x 9.5,
    // z 1 to x 10.5, z 2 gives z 1.5. The divisor is above zero because the old x is before the
    // front and the new one is not.
    if (last_ && last_->x < *front_ && now.x >= *front_)
        check_.actual = last_->z + (now.z - last_->z) * (*front_ - last_->x) / (now.x - last_->x);
    last_ = now;
}
