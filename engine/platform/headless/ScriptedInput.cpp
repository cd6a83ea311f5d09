/*
 * Player actions are turned into frames as soon as they are called, and ApplyNextFrame later hands
 * them over one at a time. Push keeps the finger state as of the end of the queue, not as of the
 * frame last applied, so actions queued back to back continue from each other. Once the queue is
 * empty, the same state yields stationary frames for a held finger.
 */
#include "engine/platform/headless/ScriptedInput.h"

#include <algorithm>

namespace engine {

namespace {

Touch FingerAt(Vector2 at, TouchPhase phase, Vector2 delta = {0, 0}) {
    Touch t;
    t.position = at;
    t.deltaPosition = delta;
    t.phase = phase;
    return t;
}

}  // namespace

ScriptedInput::Frame ScriptedInput::Resting() const {
    Frame f;
    f.touching = fingerDown_;
    f.touch = FingerAt(fingerAt_, TouchPhase::Stationary);
    return f;
}

void ScriptedInput::Push(Frame f) {
    queue_.push_back(f);
    if (f.touching) {
        fingerAt_ = f.touch.position;
        fingerDown_ = f.touch.phase != TouchPhase::Ended && f.touch.phase != TouchPhase::Canceled;
    }
}

void ScriptedInput::Press(Vector2 at) {
    Push({true, FingerAt(at, TouchPhase::Began), false});
}

void ScriptedInput::Release(Vector2 at) {
    Vector2 delta = fingerDown_ ? at - fingerAt_ : Vector2{0, 0};
    Push({true, FingerAt(at, TouchPhase::Ended, delta), false});
}

void ScriptedInput::Tap(Vector2 at) {
    Press(at);
    Release(at);
}

void ScriptedInput::Move(float dx, float dy, int frames) {
    if (!fingerDown_) return;
    int steps = std::max(frames, 1);
    // Push changes fingerAt_ on each pass, so the start is copied first. From (300, 400), Move(0,
    // 120, 10) steps by (0, -12) and ends at (300, 280).
    Vector2 from = fingerAt_;
    Vector2 step{dx / steps, -dy / steps};
    for (int i = 1; i <= steps; ++i)
        Push({true, FingerAt(from + step * static_cast<float>(i), TouchPhase::Moved, step), false});
}

void ScriptedInput::Lift() {
    if (fingerDown_) Release(fingerAt_);
}

void ScriptedInput::Drag(Vector2 from, float dx, float dy, int frames) {
    Press(from);
    Move(dx, dy, frames);
    Lift();
}

void ScriptedInput::BackKey() {
    Frame f = Resting();
    f.back = true;
    Push(f);
}

void ScriptedInput::Scroll(Vector2 at, float notches) {
    Frame f = Resting();
    f.pointer = at;
    f.scroll = {0, notches};
    Push(f);
}

void ScriptedInput::ApplyNextFrame(Input& input) {
    Frame f = Resting();
    if (!queue_.empty()) {
        f = queue_.front();
        queue_.pop_front();
    }
    // The finger is applied first so that a scroll's own pointer position wins; with neither, the
    // pointer stays where it was.
    if (f.touching) pointer_ = f.touch.position;
    if (f.pointer) pointer_ = *f.pointer;
    std::vector<Touch> touches;
    if (f.touching) touches.push_back(f.touch);
    input.SetFrame(std::move(touches), pointer_, f.back, f.scroll);
}

}  // namespace engine
