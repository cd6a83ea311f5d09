/*
 * Places UI objects by chaining 2D affine maps: LocalToParent climbs the hierarchy, and
 * CanvasToScreen ends the chain with the scaler's factor and the screen's centre. Hit tests go the
 * other way, inverting the map to bring a screen point into the object's own space, where its
 * rectangle is upright and centred on the origin. Nothing is cached here, so each call works from
 * the transforms and screen size it reads.
 */
#include "engine/ui/ScreenGeometry.h"
#include "engine/core/Screen.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

float CanvasScale(const GameObject& canvasObject) {
    const auto* scaler = canvasObject.GetComponent<CanvasScaler>();
    if (!scaler || !scaler->enabled()) return 1;
    const Screen& screen = canvasObject.scene().screen();
    return scaler->ScaleFactor(screen.width(), screen.height());
}

}  // namespace

Canvas* OwningCanvas(const GameObject& o) {
    for (const Transform* t = &o.transform(); t; t = t->parent())
        if (auto* canvas = t->gameObject().GetComponent<Canvas>()) return canvas;
    return nullptr;
}

// The first two pairs are where the scaled and turned x and y axes end up, with z dropped. A
// quarter turn about y thus shrinks the x pair to about zero, and the object is seen edge-on.
Affine2D LocalToParent(const Transform& t) {
    Quaternion q = t.localRotation();
    Vector3 s = t.localScale();
    Vector3 x = q * Vector3{s.x, 0, 0};
    Vector3 y = q * Vector3{0, s.y, 0};
    Vector3 p = t.localPosition();
    return {{x.x, x.y}, {y.x, y.y}, {p.x, p.y}};
}

Affine2D CanvasToScreen(const GameObject& canvasObject) {
    const Screen& screen = canvasObject.scene().screen();
    float s = CanvasScale(canvasObject);
    return {{s, 0}, {0, s}, {screen.width() / 2.0f, screen.height() / 2.0f}};
}

std::optional<Affine2D> LocalToScreen(const GameObject& o) {
    Affine2D toCanvas;
    for (const Transform* t = &o.transform(); t; t = t->parent()) {
        const GameObject& at = t->gameObject();
        // The walk ends before the canvas's own LocalToParent is applied, so a canvas object's
        // position, turn and scale do not count, even when it is nested in another canvas.
        if (at.GetComponent<Canvas>()) return CanvasToScreen(at) * toCanvas;
        // The parent's map goes on the left because it acts after the child's.
        toCanvas = LocalToParent(*t) * toCanvas;
    }
    return std::nullopt;
}

Vector2 RectSize(const GameObject& o) {
    if (o.GetComponent<Canvas>()) {
        const Screen& screen = o.scene().screen();
        float s = CanvasScale(o);
        // Keeps the division below from a zero factor, as a screen of height 0 would give.
        if (s <= 0) return {0, 0};
        return {screen.width() / s, screen.height() / s};
    }
    const auto* rect = o.GetComponent<RectTransform>();
    return rect ? rect->size() : Vector2{0, 0};
}

// With the default reference on a 1920 x 1440 screen the factor is 1.5: RectSize gives 1280 x 960,
// this gives 1280 x 720.
Vector2 InterfaceSize(const GameObject& canvasObject) {
    const auto* scaler = canvasObject.GetComponent<CanvasScaler>();
    if (!scaler || !scaler->enabled()) return RectSize(canvasObject);
    return {scaler->referenceWidth, scaler->referenceHeight};
}

bool LocalRectContains(const GameObject& o, Vector2 localPoint) {
    // A point on the edge of the rectangle on screen must stay on it after the round trip
    // through the scaler's factor, which is rarely exact in floats.
    constexpr float kEdgeSlack = 1e-3f;
    Vector2 half = RectSize(o) * 0.5f;
    return std::fabs(localPoint.x) <= half.x + kEdgeSlack && std::fabs(localPoint.y) <= half.y + kEdgeSlack;
}

std::optional<Rect> ScreenRect(const GameObject& o) {
    std::optional<Affine2D> toScreen = LocalToScreen(o);
    if (!toScreen) return std::nullopt;
    Vector2 half = RectSize(o) * 0.5f;
    const Vector2 corners[] = {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
    Vector2 lo = toScreen->Apply(corners[0]);
    Vector2 hi = lo;
    // A turn can make any corner the outermost, so all four are mapped: a 100 x 100 object turned
    // 45 degrees at factor 1 gets a box about 141 wide.
    for (Vector2 c : corners) {
        Vector2 p = toScreen->Apply(c);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool RectangleContainsScreenPoint(const GameObject& o, Vector2 screenPoint) {
    std::optional<Affine2D> toScreen = LocalToScreen(o);
    if (!toScreen) return false;
    // Testing in the object's space leaves out the empty corners that ScreenRect's box has around
    // a turned object. A map without an inverse contains no point.
    std::optional<Affine2D> fromScreen = toScreen->Inverse();
    return fromScreen && LocalRectContains(o, fromScreen->Apply(screenPoint));
}

}  // namespace engine
