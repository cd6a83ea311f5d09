#include "engine/platform/desktop/TouchStream.h"

namespace engine {

bool TouchStream::Owns(PointerSource source, long long finger) const {
    return owner_ && owner_->source == source && owner_->finger == finger && !ended_;
}

void TouchStream::Down(PointerSource source, long long finger, Vector2 at) {
    // A touch that ended this frame but has not been reported yet keeps touch 0 for one more frame.
    if (owner_) return;
    owner_ = Owner{source, finger};
    position_ = at;
    began_ = true;
    ended_ = false;
    canceled_ = false;
}

void TouchStream::Move(PointerSource source, long long finger, Vector2 at) {
    if (Owns(source, finger)) position_ = at;
}

void TouchStream::Up(PointerSource source, long long finger, Vector2 at) {
    if (!Owns(source, finger)) return;
    position_ = at;
    ended_ = true;
}

void TouchStream::Cancel() {
    if (!owner_) return;
    canceled_ = true;
    ended_ = true;
}

std::optional<Touch> TouchStream::NextFrame() {
    if (!owner_) return std::nullopt;
    Touch t;
    t.position = position_;
    if (began_) {
        t.phase = TouchPhase::Began;
        began_ = false;
        reported_ = position_;
        if (canceled_) {
            // Never seen by the game: drop it without a trace.
            owner_.reset();
            return std::nullopt;
        }
        return t;  // an Ended already in hand goes out on the next frame
    }
    t.deltaPosition = position_ - reported_;
    reported_ = position_;
    if (ended_) {
        t.phase = canceled_ ? TouchPhase::Canceled : TouchPhase::Ended;
        owner_.reset();
        ended_ = canceled_ = false;
        return t;
    }
    t.phase = (t.deltaPosition == Vector2{0, 0}) ? TouchPhase::Stationary : TouchPhase::Moved;
    return t;
}

}  // namespace engine
