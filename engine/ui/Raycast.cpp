#include "engine/ui/Raycast.h"

#include <algorithm>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScreenGeometry.h"

namespace engine {

namespace {

bool TakesTouches(const Canvas& canvas) {
    if (!canvas.enabled()) return false;
    const auto* raycaster = canvas.gameObject().GetComponent<GraphicRaycaster>();
    return raycaster && raycaster->enabled();
}

bool IsRaycastTarget(const GameObject& o) {
    for (const Image* image : o.GetComponents<Image>())
        if (image->enabled() && image->raycastTarget) return true;
    return false;
}

bool IsClippedAway(const GameObject& o, Vector2 localPoint) {
    const auto* mask = o.GetComponent<RectMask>();
    return mask && mask->enabled() && !LocalRectContains(o, localPoint);
}

// Walks the canvas's objects in hierarchy order and keeps the last hit, which is the topmost.
// A canvas nested inside is left to be tested as a canvas of its own.
void Visit(const Transform& t, const Affine2D& toScreen, Vector2 screenPoint, bool isCanvasRoot,
           GameObject*& topmost) {
    const GameObject& o = t.gameObject();
    if (!isCanvasRoot && o.GetComponent<Canvas>()) return;
    std::optional<Affine2D> fromScreen = toScreen.Inverse();
    if (!fromScreen) return;  // flattened to nothing: neither it nor its children can be hit
    Vector2 local = fromScreen->Apply(screenPoint);
    if (IsClippedAway(o, local)) return;
    if (IsRaycastTarget(o) && LocalRectContains(o, local)) topmost = &t.gameObject();
    for (const Transform* child : t.children())
        Visit(*child, toScreen * LocalToParent(*child), screenPoint, false, topmost);
}

}  // namespace

GameObject* Raycast(Scene& scene, Vector2 screenPoint) {
    std::vector<const Canvas*> canvases;
    for (const Canvas* canvas : scene.ComponentsOf<Canvas>())
        if (IsFirstOnItsObject(*canvas) && TakesTouches(*canvas)) canvases.push_back(canvas);
    // Latest created first, then a stable sort: on equal orders the later canvas stays in front.
    std::reverse(canvases.begin(), canvases.end());
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder > b->sortOrder; });
    for (const Canvas* canvas : canvases) {
        const GameObject& root = canvas->gameObject();
        GameObject* topmost = nullptr;
        Visit(root.transform(), CanvasToScreen(root), screenPoint, true, topmost);
        if (topmost) return topmost;
    }
    return nullptr;
}

}  // namespace engine
