#include "AimGuide.h"

#include <algorithm>
#include <cmath>

#include "Controls.h"
#include "engine/core/Lookup.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "engine/world/MeshRenderer.h"

namespace Graniteworks {

namespace {
const char* kWho = "AimGuide";
// The ray that finds the track where the guide may begin starts this far above the catapult's
// height and ends this far below it: the track may fall steeply in front of the catapult.
constexpr float kRayAbove = 8, kRayBelow = 30;
// How far along the track the guide may look for a stretch the camera sees, and how high above
// the surface a mark must be seen.
constexpr float kFarthestStart = 60, kSeenAbove = 0.3f, kSightSlack = 0.25f;
// A ball whose underside is within this of a surface rolls on it: its mark lies on the surface.
constexpr float kRollingGap = 0.15f;
constexpr float kDegreesPerRadian = 57.2957795f;

bool PartOf(const engine::GameObject* o, const engine::Transform& whole) {
    for (const engine::Transform* t = o ? &o->transform() : nullptr; t; t = t->parent())
        if (t == &whole) return true;
    return false;
}

// Flat on a surface of normal `normal`, its own +x along the heading of `direction`.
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

// The "up" of a mark in flight: square to its path, in the path's upright plane.
engine::Vector3 UpAcross(engine::Vector3 direction) {
    engine::Vector3 up = engine::Vector3::up() - direction * engine::Vector3::Dot(engine::Vector3::up(), direction);
    float length = up.magnitude();
    return length > 1e-4f ? up / length : engine::Vector3::up();
}

engine::Image* NamedImage(engine::Scene& s, const char* name) {
    engine::GameObject* o = s.Find(name);
    return o ? o->GetComponent<engine::Image>() : nullptr;
}
}  // namespace

void AimGuide::Start() {
    engine::Scene& s = scene();
    controls_ = engine::RequireWithTag<Controls>(s, "Internal", "Controls", kWho);
    if (engine::GameObject* catapult = engine::RequireTagged(s, "catapult", kWho))
        catapult_ = &catapult->transform();
    goal_ = engine::RequireObject(s, "FinishZone", kWho);
    for (engine::Transform* child : transform().children())
        if (auto* renderer =
                engine::RequireComponent<engine::MeshRenderer>(s, &child->gameObject(), "MeshRenderer", kWho))
            marks_.push_back({child, renderer});
    if (marks_.empty()) s.log().LogError("AimGuide: '" + gameObject().name() + "' has no marks to lay");
    power_.bar = NamedImage(s, "AimPowerBar");
    power_.fill = NamedImage(s, "AimPowerFill");
    power_.limit = NamedImage(s, "AimPowerLimit");
    if (power_.bar)
        if (auto* rect = power_.bar->gameObject().GetComponent<engine::RectTransform>()) power_.width = rect->width;
    Show(false);
}

void AimGuide::LateUpdate() {
    if (!controls_ || !catapult_ || marks_.empty() || !controls_->mouseClicked) {
        if (shown_) Show(false);
        return;
    }
    const engine::Vector3 impulse = ImpulseOf(controls_->rotationX, controls_->rotationY);
    if (!shown_) {
        // Looked for once a drag: the wall stands still while it is aimed at, and the side aim
        // turns the guide by a few degrees only.
        front_ = WallFront(scene());
        start_ = FirstSeen(catapult_->position(), engine::Vector3{impulse.x, 0, impulse.z}.normalized());
        laidFor_.reset();
    }
    if (!front_) return;
    // A finger held still changes nothing: the flight is flown again only for a new aim.
    if (laidFor_ != impulse) {
        flight_ = Fly(impulse);
        laidFor_ = impulse;
        shown_ = true;
        Lay();
    }
    ShowPower(impulse.x);
}

void AimGuide::Show(bool shown) {
    shown_ = shown;
    for (const Mark& mark : marks_) mark.renderer->SetEnabled(shown);
    for (engine::Image* image : {power_.bar, power_.fill, power_.limit})
        if (image) image->SetEnabled(shown);
}

void AimGuide::Lay() {
    // The path from where the camera first sees it to the wall's front.
    const float from = catapult_->position().x + start_;
    std::vector<engine::Vector3> path;
    for (engine::Vector3 p : flight_.path) {
        if (flight_.crossing && p.x >= *front_) {
            path.push_back(*flight_.crossing);
            break;
        }
        if (p.x >= from) path.push_back(p);
    }
    std::vector<float> along(path.size(), 0);
    for (std::size_t i = 1; i < path.size(); ++i)
        along[i] = along[i - 1] + engine::Vector3::Distance(path[i - 1], path[i]);
    if (path.size() < 2 || along.back() <= 0) {
        for (const Mark& mark : marks_) mark.renderer->SetEnabled(false);
        return;
    }
    const engine::Material* material = PowerMaterial(ImpulseOf(controls_->rotationX, controls_->rotationY).x);
    // The marks spread evenly along the path, the head at its end, where the ball meets the wall.
    const std::size_t body = marks_.size() - 1;
    std::size_t segment = 1;
    for (std::size_t k = 0; k <= body; ++k) {
        const float at = along.back() * static_cast<float>(k) / static_cast<float>(std::max<std::size_t>(1, body));
        while (segment + 1 < path.size() && along[segment] < at) ++segment;
        const float length = along[segment] - along[segment - 1];
        const float share = length > 0 ? std::clamp((at - along[segment - 1]) / length, 0.0f, 1.0f) : 1;
        const engine::Vector3 centre = path[segment - 1] + (path[segment] - path[segment - 1]) * share;
        const engine::Vector3 direction = (path[segment] - path[segment - 1]).normalized();
        Place(k == body ? marks_.back() : marks_[k], centre, direction, material);
    }
}

void AimGuide::Place(const Mark& mark, engine::Vector3 centre, engine::Vector3 direction,
                     const engine::Material* material) {
    const float radius = flight_.radius;
    std::optional<engine::SurfaceHit> surface = scene().physics().FirstStaticHit(
        centre, centre - engine::Vector3::up() * (radius + kRollingGap));
    if (surface) {
        mark.transform->SetPosition(surface->point + surface->normal * lift);
        mark.transform->SetRotation(Lying(surface->normal, direction));
    } else {
        mark.transform->SetPosition(centre - engine::Vector3::up() * radius);
        mark.transform->SetRotation(Lying(UpAcross(direction), direction));
    }
    if (material) mark.renderer->material = material;
    mark.renderer->SetEnabled(true);
}

const engine::Material* AimGuide::PowerMaterial(float force) const {
    if (tooStrongNow()) return strongMaterial;
    const float scale = tooStrongForce().value_or(strongestForce);
    return force < firmShare * scale ? weakMaterial : mediumMaterial;
}

void AimGuide::ShowPower(float force) {
    if (!power_.fill || strongestForce <= 0) return;
    power_.fill->fillAmount = std::clamp(force / strongestForce, 0.0f, 1.0f);
    if (const engine::Material* material = PowerMaterial(force)) power_.fill->color = material->color;
    if (!power_.limit) return;
    const std::optional<float> limit = tooStrongForce();
    power_.limit->SetEnabled(limit.has_value());
    if (!limit) return;
    engine::Transform& notch = power_.limit->transform();
    const float share = std::clamp(*limit / strongestForce, 0.0f, 1.0f);
    notch.SetLocalPosition({(share - 0.5f) * power_.width, notch.localPosition().y, 0});
}

float AimGuide::FirstSeen(engine::Vector3 catapult, engine::Vector3 direction) const {
    const engine::Camera* eye = engine::DrawingCamera(scene());
    if (!eye) return startAhead;
    const engine::Vector3 from = eye->transform().position();
    constexpr float kStep = 1.25f;
    for (float along = startAhead; along < kFarthestStart; along += kStep) {
        const engine::Vector3 over = catapult + direction * along;
        std::optional<engine::SurfaceHit> surface = scene().physics().FirstStaticHit(
            over + engine::Vector3::up() * kRayAbove, over - engine::Vector3::up() * kRayBelow);
        // The catapult's own ramps and stand are not the track.
        if (!surface || PartOf(surface->object, *catapult_)) continue;
        engine::Vector3 mark = surface->point + surface->normal * kSeenAbove;
        // The ball counts as well as the catapult's solid parts: it hides what lies behind it.
        std::optional<engine::SurfaceHit> blocked = scene().physics().FirstSolidHit(from, mark);
        if (!blocked || engine::Vector3::Distance(blocked->point, mark) < kSightSlack) return along;
    }
    return startAhead;
}

}  // namespace Graniteworks
