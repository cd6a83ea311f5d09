#pragma once
// Turns the first touch into clicks and scrolls. A touch that goes down on a button (the hit
// object or its nearest ancestor with a Button) and comes up over the same button clicks it. A
// touch that goes down inside a scroll view and travels further than dragThreshold scrolls it
// instead, and then clicks nothing. The mouse wheel scrolls the scroll view under the pointer.
// One per scene.
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {

class EventSystem final : public Component {
public:
    float dragThreshold = 10;  // screen pixels

    void Update() override;

    // For the renderer: the button object under the pointer (looked up when asked, so a run
    // that draws nothing pays nothing for it), and the one the current touch went down on while
    // it is held (nothing once the touch turned into a scroll).
    GameObject* hoveredObject() const;
    GameObject* pressedObject() const { return pressed_; }

private:
    void Begin(Vector2 at);
    void Move(Vector2 at, Vector2 delta);
    void End(Vector2 at);
    void Reset();
    void Wheel(Vector2 at, Vector2 notches);

    // Objects stay in the scene for its whole life, so these never dangle; their components are
    // looked up afresh at each use.
    GameObject* pressed_ = nullptr;
    GameObject* scrollView_ = nullptr;
    bool scrolling_ = false;
    Vector2 pressStart_;
};

}  // namespace engine
