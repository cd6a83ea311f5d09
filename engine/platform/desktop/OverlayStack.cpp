/*
 * Sends input to the last listed overlay that is open, and time to all of them. Click and Back
 * return true whenever one is open, even if no button was hit.
 */
#include "engine/platform/desktop/OverlayStack.h"

namespace engine {

Overlay* OverlayStack::top() const {
    for (auto it = overlays_.rbegin(); it != overlays_.rend(); ++it)
        if ((*it)->open()) return *it;
    return nullptr;
}

bool OverlayStack::Click(Vector2 referencePoint) {
    Overlay* o = top();
    if (!o) return false;
    const std::vector<OverlayItem> items = o->Layout();
    // Searched from the end, so the later of two overlapping buttons wins.
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (it->kind == OverlayItem::Kind::Button && it->rect.Contains(referencePoint)) {
            o->OnButton(it->action);
            break;
        }
    return true;
}

bool OverlayStack::Back() {
    Overlay* o = top();
    if (!o) return false;
    o->OnBack();
    return true;
}

void OverlayStack::Tick(float realSeconds) {
    for (Overlay* o : overlays_) o->Tick(realSeconds);
}

}  // namespace engine
