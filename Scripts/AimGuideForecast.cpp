// The aim guide's forecasts: the ghost flight of a shot, the wall's front it is flown to, and the
// search for the force where "TOO STRONG!" begins.
#include <algorithm>

#include "AimGuide.h"
#include "BrickManager.h"
#include "Controls.h"
#include "PlayerManager.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"

namespace Graniteworks {

namespace {
// The release rule of Controls: twice the pull angle forward (below 10, a tap's 20), the side
// angle sideways, launched as (forceX, 0, -forceZ).
constexpr float kForwardPerDegree = 2, kWeakestForward = 10, kTapForward = 20;
// The search scans this many forces from the weakest to the strongest, then halves the step
// between the last that reached the finish and the first that did not this many times: with the
// default range, to about 0.1 of force (0.05 degrees of pull, 2 px of finger).
constexpr int kScanShots = 8, kHalvings = 5;
// The finish zone slows time down to half, and the physics step with it
// (PlayerManager::EnableSlowMotion).
constexpr float kFinishTimeScale = 0.5f;

float ScannedForce(float strongest, int i) {
    return kWeakestForward + (strongest - kWeakestForward) * static_cast<float>(i) / (kScanShots - 1);
}
}  // namespace

engine::Vector3 AimGuide::ImpulseOf(float rotationX, float rotationY) {
    float forward = rotationX * kForwardPerDegree;
    if (forward < kWeakestForward) forward = kTapForward;
    return {forward, 0, -rotationY};
}

std::optional<float> AimGuide::WallFront(engine::Scene& scene) {
    engine::GameObject* internal = scene.FindWithTag("Internal");
    auto* bricks = internal ? internal->GetComponent<BrickManager>() : nullptr;
    const engine::GameObject* wall = bricks ? scene.Find(bricks->CurrentWallName()) : nullptr;
    if (!wall) return std::nullopt;
    std::optional<float> front;
    for (const engine::Transform* child : wall->transform().children()) {
        if (!child->gameObject().CompareTag("Brick")) continue;
        for (const engine::BoxCollider* box : child->gameObject().GetComponents<engine::BoxCollider>()) {
            const engine::Vector3 half = box->size() * 0.5f;
            for (int corner = 0; corner < 8; ++corner) {
                engine::Vector3 local = box->center() + engine::Vector3{corner & 1 ? half.x : -half.x,
                                                                        corner & 2 ? half.y : -half.y,
                                                                        corner & 4 ? half.z : -half.z};
                float x = child->TransformPoint(local).x;
                front = front ? std::min(*front, x) : x;
            }
        }
    }
    return front;
}

std::optional<float> AimGuide::predictedZ() const {
    if (!flight_.crossing) return std::nullopt;
    return flight_.crossing->z;
}

std::unique_ptr<engine::GhostRun> AimGuide::Flight(engine::Vector3 impulse, float frontX) const {
    engine::Scene& s = scene();
    engine::GhostShot shot;
    shot.ball = s.FindWithTag("Player");
    shot.impulse = impulse;
    // The launch comes at the end of the release swing, which then puts the bucket back at rest.
    shot.swinging = controls_->kausas;
    shot.restRotation = controls_->kausasRotationInit;
    shot.frontX = frontX;
    shot.goal = goal_;
    shot.goalStep = s.time().fixedDeltaTime() * kFinishTimeScale;
    if (controls_->pManager) shot.longest = controls_->pManager->ballDropedTime;
    return std::make_unique<engine::GhostRun>(s.physics(), shot, s.time().fixedDeltaTime());
}

bool AimGuide::SearchKeyChanged() {
    const std::optional<float> front = WallFront(scene());
    const auto* zone = goal_->GetComponent<engine::BoxCollider>();
    const SearchKey key{scene().FindWithTag("Player"), catapult_->position(), front.value_or(0),
                        goal_->transform().position(), zone ? zone->size() : engine::Vector3{}};
    if (searchKey_ == key) return false;
    searchKey_ = key;
    searchDone_ = !front;  // no wall, nothing to look for
    searchRun_.reset();
    scanned_ = 0;
    tooStrong_.reset();
    return true;
}

void AimGuide::Search(int& budget) {
    if (!goal_ || !catapult_) return;
    SearchKeyChanged();
    while (!searchDone_ && budget > 0) {
        if (!searchRun_) {
            const float force = scanned_ < kScanShots ? ScannedForce(strongestForce, scanned_)
                                                      : (searchLow_ + searchHigh_) * 0.5f;
            searchRun_ = Flight({force, 0, 0}, searchKey_->front);
        }
        budget -= searchRun_->Fly(budget);
        if (!searchRun_->done()) return;
        const bool reaches = searchRun_->flight().enteredGoal;
        searchRun_.reset();
        SearchAnswer(reaches);
    }
}

void AimGuide::SearchAnswer(bool reachesFinish) {
    if (scanned_ < kScanShots) {
        const float force = ScannedForce(strongestForce, scanned_);
        if (reachesFinish) {
            if (++scanned_ == kScanShots) searchDone_ = true;  // even the strongest reaches it
        } else if (scanned_ == 0) {
            tooStrong_ = force;
            searchDone_ = true;
        } else {
            searchLow_ = ScannedForce(strongestForce, scanned_ - 1);
            searchHigh_ = force;
            scanned_ = kScanShots;
        }
        return;
    }
    ((reachesFinish ? searchLow_ : searchHigh_)) = (searchLow_ + searchHigh_) * 0.5f;
    if (++scanned_ == kScanShots + kHalvings) {
        tooStrong_ = searchHigh_;
        searchDone_ = true;
    }
}

}  // namespace Graniteworks
