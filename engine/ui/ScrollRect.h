#pragma once
// A scroll view: a finger dragged across it moves its content inside the viewport, as far as the
// content still covers the viewport. The content must be a child of the viewport; put a
// RectMask on the viewport to clip what is scrolled out.
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {

class ScrollRect : public Component {
public:
    GameObject* content = nullptr;   // the object that moves
    GameObject* viewport = nullptr;  // the visible window; the scroll view's own object when not set
    bool horizontal = false;
    bool vertical = true;

    // Logs an error line when the content is missing or not a child of the viewport; such a
    // scroll view then never moves.
    void Start() override;
    // Moves the content by a finger's movement in screen pixels.
    void Drag(Vector2 screenDelta);
    // 1 with the content's top at the viewport's top, 0 with its bottom at the bottom; 1 when the
    // content is not taller than the viewport.
    float verticalNormalizedPosition() const;

private:
    GameObject& viewportObject() const { return viewport ? *viewport : gameObject(); }
    bool usable() const;
};

}  // namespace engine
