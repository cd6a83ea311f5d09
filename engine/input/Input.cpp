/*
 * Looks up a touch by reference, into the current frame's list or to one shared constant, so a
 * caller must not keep it past the next SetFrame.
 */
#include "engine/input/Input.h"

namespace engine {

const Touch& Input::GetTouch(int index) const {
    static const Touch kNone{};
    if (index < 0 || index >= touchCount()) return kNone;
    return touches_[static_cast<std::size_t>(index)];
}

}  // namespace engine
