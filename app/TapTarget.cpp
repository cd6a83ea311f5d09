/*
 * Finds a screen point at which a click would reach a given object, or names what prevents it.
 * Cheap state checks come first (canvas, raycaster, enabled components, interactable, area), and
 * only an object that passes them is probed with the scene's raycast at up to 25 points. The first
 * point whose click goes to the object ends the search, and otherwise the first object found in
 * the way gives the reason.
 */
#include "app/TapTarget.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/NearestWith.h"
#include "engine/ui/Raycast.h"
#include "engine/ui/ScreenGeometry.h"

namespace {
// The object that takes a click landing on `hit`: the nearest one at or above it with a Button.
engine::GameObject* ClickReceiver(engine::GameObject* hit) {
    engine::GameObject* button = engine::NearestWith<engine::Button>(hit);
    // A hit with no Button at or above it stands for itself, so an object without a Button can
    // still be matched when the ray lands directly on it.
    return button ? button : hit;
}

std::string HiddenReason(const engine::GameObject& o) {
    engine::Canvas* canvas = engine::OwningCanvas(o);
    if (!canvas) return "is not on a canvas";
    if (!canvas->enabled()) return "is on the hidden canvas " + canvas->gameObject().name();
    auto* raycaster = canvas->gameObject().GetComponent<engine::GraphicRaycaster>();
    if (!raycaster || !raycaster->enabled())
        return "is on canvas " + canvas->gameObject().name() + ", which takes no touch";
    if (auto* b = o.GetComponent<engine::Button>(); b && !b->enabled())
        return "is hidden (its button is off)";
    if (auto* image = o.GetComponent<engine::Image>(); image && !image->enabled())
        return "is hidden (its image is off)";
    // An empty reason means no objection, and FindTapPoint goes on to its own checks.
    return "";
}
}  // namespace

TapTarget FindTapPoint(engine::Scene& scene, const std::string& objectName) {
    engine::GameObject* target = scene.Find(objectName);
    if (!target) return {std::nullopt, "no such object"};
    return FindTapPoint(scene, *target);
}

TapTarget FindTapPoint(engine::Scene& scene, engine::GameObject& object) {
    engine::GameObject* target = &object;
    if (std::string why = HiddenReason(*target); !why.empty()) return {std::nullopt, why};
    if (auto* b = target->GetComponent<engine::Button>(); b && !b->interactable)
        return {std::nullopt, "is not interactable"};
    std::optional<engine::Rect> rect = engine::ScreenRect(*target);
    if (!rect || rect->width <= 0 || rect->height <= 0) return {std::nullopt, "has no area on the screen"};

    // The centre first, then a grid, so a label or an icon over the middle does not hide the button.
    const float fractions[] = {0.5f, 0.25f, 0.75f, 0.1f, 0.9f};
    const engine::GameObject* blocker = nullptr;
    for (float fy : fractions)
        for (float fx : fractions) {
            // With x 100 and width 200 the columns are tried at 200, 150, 250, 120 and 280.
            engine::Vector2 p{rect->x + rect->width * fx, rect->y + rect->height * fy};
            if (!engine::RectangleContainsScreenPoint(*target, p)) continue;
            engine::GameObject* hit = engine::Raycast(scene, p);
            if (ClickReceiver(hit) == target) return {p, ""};
            // Probing starts at the centre, so the name kept is that of the blocker met earliest
            // in that order.
            if (hit && !blocker) blocker = hit;
        }
    if (blocker) return {std::nullopt, "is covered by " + blocker->name()};
    return {std::nullopt, "takes no touch (nothing under it is a raycast target)"};
}
