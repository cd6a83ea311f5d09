/*
 * Follows one touch across frames: going down records the button and scroll view under it, moving
 * may turn the press into a scroll, and lifting may click. That state lasts from Begin until
 * Reset, which runs on end, on cancel and in a frame without touches. The wheel is handled first
 * and shares none of it.
 */
#include "engine/ui/EventSystem.h"
#include "engine/input/Input.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/NearestWith.h"
#include "engine/ui/Raycast.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

void EventSystem::Update() {
    const Input& input = scene().input();
    if (Vector2 wheel = input.mouseScrollDelta(); wheel.x != 0 || wheel.y != 0)
        Wheel(input.mousePosition(), wheel);
    if (input.touchCount() == 0) {
        Reset();  // a touch that vanished without ending clicks nothing
        return;
    }
    const Touch& touch = input.GetTouch(0);
    switch (touch.phase) {
        case TouchPhase::Began:
            Begin(touch.position);
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            Move(touch.position, touch.deltaPosition);
            break;
        case TouchPhase::Ended:
            End(touch.position);
            break;
        case TouchPhase::Canceled:
            Reset();
            break;
    }
}

GameObject* EventSystem::hoveredObject() const {
    return NearestWith<Button>(Raycast(scene(), scene().input().mousePosition()));
}

void EventSystem::Begin(Vector2 at) {
    GameObject* hit = Raycast(scene(), at);
    pressed_ = NearestWith<Button>(hit);
    scrollView_ = NearestWith<ScrollRect>(hit);
    scrolling_ = false;
    pressStart_ = at;
}

void EventSystem::Move(Vector2 at, Vector2 delta) {
    if (!scrollView_) return;
    auto* scroll = scrollView_->GetComponent<ScrollRect>();
    if (!scroll || !scroll->enabled()) return;
    if (!scrolling_) {
        // Travel is measured from the press point, so a slow drag adds up over frames. With a
        // threshold of 10, (6, 8) gives 100 <= 100 and stays a press; (7, 8) gives 113 and
        // scrolls.
        Vector2 travel = at - pressStart_;
        if (travel.x * travel.x + travel.y * travel.y <= dragThreshold * dragThreshold) return;
        scrolling_ = true;
        // Forgetting the button here is what keeps End from clicking after a scroll.
        pressed_ = nullptr;
    }
    scroll->Drag(delta);
}

void EventSystem::End(Vector2 at) {
    GameObject* pressed = pressed_;
    // The state is cleared before the handler runs, so the button is first saved in a local.
    Reset();
    if (!pressed || NearestWith<Button>(Raycast(scene(), at)) != pressed) return;
    if (auto* button = pressed->GetComponent<Button>()) button->Click();
}

void EventSystem::Wheel(Vector2 at, Vector2 notches) {
    GameObject* view = NearestWith<ScrollRect>(Raycast(scene(), at));
    if (auto* scroll = view ? view->GetComponent<ScrollRect>() : nullptr; scroll && scroll->enabled())
        scroll->Scroll(notches);
}

void EventSystem::Reset() {
    pressed_ = nullptr;
    scrollView_ = nullptr;
    scrolling_ = false;
}

}  // namespace engine
