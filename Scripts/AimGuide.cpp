#include "AimGuide.h"

#include <algorithm>
#include <cmath>

#include "Controls.h"
#include "PlayerManager.h"
#include "engine/core/Lookup.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "engine/world/MeshRenderer.h"

namespace Graniteworks {

namespace {
const char* kWho = "AimGuide";
// A mark counts as seen when the first thing on the camera's line to it lies this near it (its
// own surface).
constexpr float kSightSlack = 0.25f;
// A ball whose underside is within this of a surface rolls on it: its mark lies on the surface.
constexpr float kRollingGap = 0.15f;
constexpr float kDegreesPerRadian = 57.2957795f;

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
        if (auto* rect = power_.bar->gameObject().GetComponent<engine::RectTransform>())
            power_.width = rect->width;
    Show(false);
}

void AimGuide::LateUpdate() {
    if (!controls_ || !catapult_ || marks_.empty()) return;
    int budget = std::max(1, workPerFrame);
    if (controls_->mouseClicked) {
        const engine::Vector3 aim = ImpulseOf(controls_->rotationX, controls_->rotationY);
        if (!dragging_) {
            // Looked for once a drag: the wall stands still while it is aimed at.
            front_ = WallFront(scene());
            laidFor_.reset();
            aimRun_.reset();
            Show(true);
        }
        dragging_ = true;
        lastAim_ = aim;
        // A finger held still changes nothing: an aim is flown once, after the one before it.
        if (front_ && !aimRun_ && laidFor_ != aim) {
            aimRun_ = Flight(aim, *front_);
            aimRunFor_ = aim;
        }
        if (FlyAim(budget)) Lay();
        ShowPower(aim.x);
    } else {
        if (shown_) Show(false);
        // Released, the swing under way or (after a tap) the ball launched already.
        const bool released =
            controls_->resetKausas || (controls_->pManager && controls_->pManager->ballDroped);
        if (dragging_ && released && front_ && laidFor_ != lastAim_ && (!aimRun_ || aimRunFor_ != lastAim_)) {
            // The launch's own aim is flown, from the world as the launch leaves it.
            aimRun_ = Flight(lastAim_, *front_);
            aimRunFor_ = lastAim_;
        } else if (dragging_ && !released) {
            aimRun_.reset();  // the aim was dropped without a launch
        }
        dragging_ = false;
        FlyAim(budget);
    }
    if (controls_->isPlaying) Search(budget);
}

bool AimGuide::FlyAim(int& budget) {
    if (!aimRun_) return false;
    budget -= aimRun_->Fly(budget);
    if (!aimRun_->done()) return false;
    flight_ = aimRun_->flight();
    laidFor_ = aimRunFor_;
    aimRun_.reset();
    return true;
}

void AimGuide::Show(bool shown) {
    shown_ = shown;
    // The marks are shown one by one as they are laid.
    if (!shown)
        for (const Mark& mark : marks_) mark.renderer->SetEnabled(false);
    for (engine::Image* image : {power_.bar, power_.fill})
        if (image) image->SetEnabled(shown);
    if (power_.limit && !shown) power_.limit->SetEnabled(false);
}

void AimGuide::Lay() {
    // The path from the ball's start up to the wall's front.
    std::vector<engine::Vector3> path;
    for (engine::Vector3 p : flight_.path) {
        if (flight_.crossing && p.x >= *front_) {
            path.push_back(*flight_.crossing);
            break;
        }
        path.push_back(p);
    }
    std::vector<float> along(path.size(), 0);
    for (std::size_t i = 1; i < path.size(); ++i)
        along[i] = along[i - 1] + engine::Vector3::Distance(path[i - 1], path[i]);
    const engine::Material* material = PowerMaterial(laidFor_ ? laidFor_->x : 0);
    const engine::Camera* eye = engine::DrawingCamera(scene());
    const float nearest = catapult_->position().x + startAhead;
    // The marks go back from the head, where the ball meets the wall, `spacing` apart, or wider
    // where the path is longer than they reach. A stretch the camera cannot see (behind the
    // catapult or the ball) takes no mark; the marks left over stay hidden.
    const std::size_t body = marks_.size() - 1;
    const float length = along.empty() ? 0 : along.back();
    const float gap = std::max(spacing, length / static_cast<float>(std::max<std::size_t>(1, body)));
    std::size_t next = 0, segment = path.size() - 1;
    for (float at = length; path.size() >= 2 && at >= 0 && next <= body; at -= gap) {
        while (segment > 1 && along[segment - 1] > at) --segment;
        const float stretch = along[segment] - along[segment - 1];
        const float share = stretch > 0 ? std::clamp((at - along[segment - 1]) / stretch, 0.0f, 1.0f) : 1;
        const engine::Vector3 centre = path[segment - 1] + (path[segment] - path[segment - 1]) * share;
        if (centre.x < nearest) break;
        const Mark& mark = next == 0 ? marks_.back() : marks_[next - 1];
        Place(mark, centre, (path[segment] - path[segment - 1]).normalized(), material);
        if (!eye || Seen(eye->transform().position(), mark.transform->position())) {
            ++next;
        } else {
            mark.renderer->SetEnabled(false);
        }
    }
    for (; next <= body; ++next) (next == 0 ? marks_.back() : marks_[next - 1]).renderer->SetEnabled(false);
}

bool AimGuide::Seen(engine::Vector3 eye, engine::Vector3 mark) const {
    // The ball counts as well as the catapult's solid parts: it hides what lies behind it.
    std::optional<engine::SurfaceHit> blocked = scene().physics().FirstSolidHit(eye, mark);
    return !blocked || engine::Vector3::Distance(blocked->point, mark) < kSightSlack;
}

void AimGuide::Place(const Mark& mark, engine::Vector3 centre, engine::Vector3 direction,
                     const engine::Material* material) {
    const float radius = flight_.radius;
    std::optional<engine::SurfaceHit> surface =
        scene().physics().FirstStaticHit(centre, centre - engine::Vector3::up() * (radius + kRollingGap));
    if (surface) {
        mark.transform->SetPosition(surface->point + surface->normal * lift);
        mark.transform->SetRotation(Lying(surface->normal, direction));
    } else {
        // Level under the ball in flight, so that every mark points the same way on the screen;
        // its height and its shadow tell the flight.
        mark.transform->SetPosition(centre - engine::Vector3::up() * radius);
        mark.transform->SetRotation(Lying(engine::Vector3::up(), direction));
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
    // In the marks' colour, which comes with their flight.
    if (const engine::Material* material = PowerMaterial(laidFor_ ? laidFor_->x : force))
        power_.fill->color = material->color;
    if (!power_.limit) return;
    const std::optional<float> limit = tooStrongForce();
    power_.limit->SetEnabled(limit.has_value());
    if (!limit) return;
    engine::Transform& notch = power_.limit->transform();
    const float share = std::clamp(*limit / strongestForce, 0.0f, 1.0f);
    notch.SetLocalPosition({(share - 0.5f) * power_.width, notch.localPosition().y, 0});
}

}  // namespace Graniteworks
