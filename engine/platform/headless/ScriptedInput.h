#pragma once
// Scripted player actions for the headless runner, turned into one Input state per frame. Each
// action queues the frames it spans; a finger that is down and has nothing queued stays where
// it is (a stationary touch). The pointer follows the finger.
//   input.Tap({640, 360});                    // Began, then Ended: two frames
//   input.Drag({300, 400}, 0, 120, 10);       // Began, 10 Moved frames of (0, -12), Ended
//   input.Press({300, 400}); input.Move(0, 120, 10);   // the same stroke, the finger still down
//   while (!input.idle()) { input.ApplyNextFrame(scene.input()); engine::SceneRunner(scene).Frame(1 / 60.0f);
//   }
#include <deque>
#include <optional>

#include "engine/input/Input.h"

namespace engine {

class ScriptedInput {
public:
    // The finger goes down at the screen point (one frame).
    void Press(Vector2 at);
    // The finger comes up at the screen point (one frame).
    void Release(Vector2 at);
    // Press, then release at the same point on the next frame.
    void Tap(Vector2 at);
    // The held finger moves `dx` pixels right and `dy` pixels down the screen over `frames` frames
    // of equal steps (at least one), and stays down; nothing when no finger is down.
    void Move(float dx, float dy, int frames);
    // The held finger comes up where it is (one frame); nothing when no finger is down.
    void Lift();
    // A one-finger drag from `from`, `dx` pixels right and `dy` pixels down the screen over
    // `frames` frames of equal steps (at least one): Began, the Moved frames, Ended at the end
    // point. Screen y grows upwards, so each step's deltaPosition.y is -dy / frames.
    void Drag(Vector2 from, float dx, float dy, int frames);
    // The back key goes down for one frame.
    void BackKey();
    // The pointer moves to the screen point and the mouse wheel turns by `notches` there, up for
    // a positive number (one frame).
    void Scroll(Vector2 at, float notches);

    // Writes the next frame's touches, pointer and back key into `input`, and uses that frame up.
    void ApplyNextFrame(Input& input);
    // True when no queued frame is left (a finger may still be held down).
    bool idle() const { return queue_.empty(); }

private:
    struct Frame {
        bool touching = false;
        Touch touch;
        bool back = false;
        std::optional<Vector2> pointer = std::nullopt;  // where the pointer moves without a finger down
        Vector2 scroll{};
    };

    // A frame in which nothing new happens: a held finger stays still, the back key is up.
    Frame Resting() const;
    void Push(Frame f);

    std::deque<Frame> queue_;
    // The finger as the last queued frame leaves it (as the last applied one, once idle).
    bool fingerDown_ = false;
    Vector2 fingerAt_;
    Vector2 pointer_;
};

}  // namespace engine
