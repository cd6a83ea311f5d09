/*
 * Gives a canvas and its object's scaler and raycaster the same enabled state in one call.
 */
#include "engine/ui/CanvasVisibility.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"

namespace engine {

void SetCanvasShown(Canvas& canvas, bool shown) {
    GameObject& o = canvas.gameObject();
    canvas.SetEnabled(shown);
    // With its scaler off, a hidden canvas is measured at factor 1 by the screen geometry
    // functions.
    if (auto* scaler = o.GetComponent<CanvasScaler>()) scaler->SetEnabled(shown);
    if (auto* raycaster = o.GetComponent<GraphicRaycaster>()) raycaster->SetEnabled(shown);
}

}  // namespace engine
