#include "AimGuide.h"

#include <algorithm>
#include <cmath>

#include "Controls.h"
#include "engine/core/Lookup.h"
#include "engine/world/Camera.h"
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
// How far along the track the guide may look for a stretch the camera sees, and how high above
// the surface a mark must be seen.
constexpr float kFarthestStart = 60, kSeenAbove = 0.3f, kSightSlack = 0.25f;
constexpr float kDegreesPerRadian = 57.2957795f;

bool PartOf(const engine::GameObject* o, const engine::Transform& whole) {
    for (const engine::Transform* t = o ? &o->transform() : nullptr; t; t = t->parent())
        if (t == &whole) return true;
    return false;
}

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
    const engine::Vector3 direction = engine::Vector3{impulse.x, 0, impulse.z}.normalized();
    // Looked for once a drag: the side aim turns the guide by a few degrees only.
    if (!shown_) start_ = FirstSeen(catapult_->position(), direction);
    shown_ = true;
    const engine::Vector3 start = catapult_->position() + direction * start_;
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

std::optional<engine::SurfaceHit> AimGuide::SurfaceBelow(engine::Vector3 at) const {
    return scene().physics().FirstStaticHit(at + engine::Vector3::up() * kRayAbove,
                                            at - engine::Vector3::up() * kRayBelow);
}

float AimGuide::FirstSeen(engine::Vector3 catapult, engine::Vector3 direction) const {
    const engine::Camera* eye = engine::DrawingCamera(scene());
    if (!eye || spacing <= 0) return startAhead;
    const engine::Vector3 from = eye->transform().position();
    for (float along = startAhead; along < kFarthestStart; along += spacing) {
        std::optional<engine::SurfaceHit> surface = SurfaceBelow(catapult + direction * along);
        // The catapult's own ramps and stand are not the track.
        if (!surface || PartOf(surface->object, *catapult_)) continue;
        engine::Vector3 mark = surface->point + surface->normal * kSeenAbove;
        // The ball counts as well as the catapult's solid parts: it hides what lies behind it.
        std::optional<engine::SurfaceHit> blocked = scene().physics().FirstSolidHit(from, mark);
        if (!blocked || engine::Vector3::Distance(blocked->point, mark) < kSightSlack) return along;
    }
    return startAhead;
}

bool AimGuide::Place(const Mark& mark, engine::Vector3 start, engine::Vector3 direction, float along) {
    std::optional<engine::SurfaceHit> surface = SurfaceBelow(start + direction * along);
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
