#pragma once
// A scroll view: a finger dragged across it, or the mouse wheel turned over it, moves its content
// inside the viewport, as far as the content still covers the viewport. The content must be a
// child of the viewport; put a RectMask on the viewport to clip what is scrolled out. A vertical
// scrollbar, a track with a handle beside it under the same parent, shows where the view is.
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {

class ScrollRect final : public Component {
public:
    GameObject* content = nullptr;   // the object that moves
    GameObject* viewport = nullptr;  // the visible window; the scroll view's own object when not set
    bool horizontal = false;
    bool vertical = true;
    float scrollSensitivity = 50;             // reference pixels per notch of the mouse wheel
    GameObject* verticalScrollbar = nullptr;  // the scrollbar's track, optional
    GameObject* verticalHandle = nullptr;     // its handle, moved along the track

    // Logs an error line when the content is missing or not a child of the viewport; such a
    // scroll view then never moves.
    void Start() override;
    // Moves the content by a finger's movement in screen pixels.
    void Drag(Vector2 screenDelta);
    // Moves the content by turns of the mouse wheel: up shows what lies above.
    void Scroll(Vector2 notches);
    // Brings the object, a descendant of the content, as near the viewport's centre as the
    // content allows.
    void CenterOn(const GameObject& target);
    // 1 with the content's top at the viewport's top, 0 with its bottom at the bottom; 1 when the
    // content is not taller than the viewport.
    float verticalNormalizedPosition() const;

private:
    GameObject& viewportObject() const { return viewport ? *viewport : gameObject(); }
    bool usable() const;
    // Moves the content by `delta` in the viewport's space, within its slack.
    void MoveContent(Vector2 delta);
    void PlaceHandle();
};

}  // namespace engine
