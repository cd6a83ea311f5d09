#pragma once
// Touches, the pointer and the back key for the current frame. Positions are screen pixels with
// the origin at the lower-left corner and y growing upwards; a finger moving down the screen
// has a negative deltaPosition.y.
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;  // movement since the previous frame
    TouchPhase phase = TouchPhase::Canceled;
};

class Input {
public:
    int touchCount() const { return static_cast<int>(touches_.size()); }
    // The touch at `index`; an index with no touch gives a cancelled touch at the origin.
    const Touch& GetTouch(int index) const;
    Vector2 mousePosition() const { return pointer_; }
    bool backKeyDown() const { return backDown_; }
    // The mouse wheel's turn in this frame, in notches; y > 0 turns it away from the player (up).
    Vector2 mouseScrollDelta() const { return scroll_; }

    // Platform side: the state of the frame about to run.
    void SetFrame(std::vector<Touch> touches, Vector2 pointer, bool backDown, Vector2 scroll = {}) {
        touches_ = std::move(touches);
        pointer_ = pointer;
        backDown_ = backDown;
        scroll_ = scroll;
    }

private:
    std::vector<Touch> touches_;
    Vector2 pointer_;
    bool backDown_ = false;
    Vector2 scroll_;
};

}  // namespace engine
