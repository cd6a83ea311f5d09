#include "AimGuide.h"

#include <algorithm>
#include <cmath>

#include "Controls.h"
#include "engine/core/Lookup.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/world/MeshRenderer.h"

namespace Graniteworks {

namespace {
const char* kWho = "AimGuide";
// The release rule of Controls: twice the pull angle forward (below 10, a tap's 20), the side
// angle sideways, launched as (forceX, 0, -forceZ).
constexpr float kForwardPerDegree = 2, kWeakestForward = 10, kTapForward = 20;
// The ray that finds the surface under a mark starts this far above the catapult's height and
// ends this far below it: the track may fall steeply in front of the catapult.
constexpr float kRayAbove = 8, kRayBelow = 30;
constexpr float kDegreesPerRadian = 57.2957795f;

// Flat on a surface of normal `normal`, its own +x along the horizontal `direction`.
engine::Quaternion Lying(engine::Vector3 normal, engine::Vector3 direction) {
    using engine::Quaternion;
    using engine::Vector3;
    Quaternion heading =
        Quaternion::AngleAxis(std::atan2(-direction.z, direction.x) * kDegreesPerRadian, Vector3::up());
    Vector3 axis = Vector3::Cross(Vector3::up(), normal);
    float sine = axis.magnitude();
    if (sine < 1e-4f) return heading;
    float tilt = std::atan2(sine, Vector3::Dot(Vector3::up(), normal)) * kDegreesPerRadian;
    return Quaternion::AngleAxis(tilt, axis / sine) * heading;
}
}  // namespace

void AimGuide::Start() {
    engine::Scene& s = scene();
    controls_ = engine::RequireWithTag<Controls>(s, "Internal", "Controls", kWho);
    if (engine::GameObject* catapult = engine::RequireTagged(s, "catapult", kWho))
        catapult_ = &catapult->transform();
    for (engine::Transform* child : transform().children())
        if (auto* renderer =
                engine::RequireComponent<engine::MeshRenderer>(s, &child->gameObject(), "MeshRenderer", kWho))
            marks_.push_back({child, renderer});
    if (marks_.empty()) s.log().LogError("AimGuide: '" + gameObject().name() + "' has no marks to lay");
    Show(false);
}

void AimGuide::Update() {
    if (!controls_ || !catapult_ || marks_.empty() || !controls_->mouseClicked) {
        if (shown_) Show(false);
        return;
    }
    Lay(ImpulseOf(controls_->rotationX, controls_->rotationY));
}

engine::Vector3 AimGuide::ImpulseOf(float rotationX, float rotationY) {
    float forward = rotationX * kForwardPerDegree;
    if (forward < kWeakestForward) forward = kTapForward;
    return {forward, 0, -rotationY};
}

float AimGuide::LengthOf(engine::Vector3 impulse) const {
    return std::min(longest, impulse.magnitude() * unitsPerForce);
}

void AimGuide::Show(bool shown) {
    shown_ = shown;
    for (const Mark& mark : marks_) mark.renderer->SetEnabled(shown);
}

void AimGuide::Lay(engine::Vector3 impulse) {
    shown_ = true;
    const engine::Vector3 direction = engine::Vector3{impulse.x, 0, impulse.z}.normalized();
    const engine::Vector3 start = catapult_->position() + direction * startAhead;
    const float length = LengthOf(impulse);
    const Mark& head = marks_.back();
    for (std::size_t i = 0; i + 1 < marks_.size(); ++i) {
        float along = static_cast<float>(i + 1) * spacing;
        // The head takes the place of the last mark before the tip.
        bool within = along < length - spacing * 0.5f;
        if (!within || !Place(marks_[i], start, direction, along)) marks_[i].renderer->SetEnabled(false);
    }
    if (!Place(head, start, direction, length)) head.renderer->SetEnabled(false);
}

bool AimGuide::Place(const Mark& mark, engine::Vector3 start, engine::Vector3 direction, float along) {
    engine::Vector3 at = start + direction * along;
    std::optional<engine::SurfaceHit> surface = scene().physics().FirstStaticHit(
        at + engine::Vector3::up() * kRayAbove, at - engine::Vector3::up() * kRayBelow);
    if (!surface) return false;
    mark.transform->SetPosition(surface->point + surface->normal * lift);
    mark.transform->SetRotation(Lying(surface->normal, direction));
    if (const engine::Material* material = MaterialAt(along)) mark.renderer->material = material;
    mark.renderer->SetEnabled(true);
    return true;
}

const engine::Material* AimGuide::MaterialAt(float along) const {
    float share = longest > 0 ? along / longest : 1;
    return share < 1.0f / 3 ? weakMaterial : share < 2.0f / 3 ? mediumMaterial : strongMaterial;
}

}  // namespace Graniteworks
