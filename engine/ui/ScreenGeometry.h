#pragma once
// Where UI objects are on the screen. Screen pixels have their origin at the lower-left corner
// and y up, like touches. An object belongs to the nearest canvas at or above it; the canvas
// covers the whole screen, and its scaler maps reference pixels to screen pixels about the
// screen's centre.
#include <optional>

#include "engine/math/Rect.h"
#include "engine/ui/Affine2D.h"

namespace engine {

class GameObject;
class Transform;
class Canvas;

// The nearest canvas at or above the object; nothing when the object is not under a canvas.
Canvas* OwningCanvas(const GameObject& o);
// The map from the object's own space to its parent's: its local position, turn and scale.
Affine2D LocalToParent(const Transform& t);
// The map from a canvas object's own space (origin at the screen's centre) to screen pixels.
Affine2D CanvasToScreen(const GameObject& canvasObject);
// The map from the object's own space to screen pixels; nothing when it is not under a canvas.
std::optional<Affine2D> LocalToScreen(const GameObject& o);
// Size in reference pixels: the screen seen through the scaler for a canvas object, the
// RectTransform's size otherwise, 0 x 0 for an object without one (it only groups children).
Vector2 RectSize(const GameObject& o);
// The rectangle a canvas is laid out for, in its own space about the screen's centre: the
// scaler's reference size, or the whole screen without one. On a screen of another shape the
// rest of the screen is outside the interface, where parked objects wait unseen.
Vector2 InterfaceSize(const GameObject& canvasObject);
// True when the point, in the object's own space, lies on its rectangle (edges included).
bool LocalRectContains(const GameObject& o, Vector2 localPoint);

// The object's rectangle in screen pixels; for a turned object, the box around it. Nothing when
// the object is not under a canvas.
std::optional<Rect> ScreenRect(const GameObject& o);
// True when the screen point lies on the object's rectangle, exactly also for a turned object.
bool RectangleContainsScreenPoint(const GameObject& o, Vector2 screenPoint);

}  // namespace engine
