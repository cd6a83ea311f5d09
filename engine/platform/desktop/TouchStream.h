#pragma once
// Turns the pointing devices of a desktop into the game's one finger. The left mouse button and
// real touch screens both feed touch 0, as one stream: whichever went down first owns it until
// it comes up, and everything the other does meanwhile is ignored, so nothing fires twice (SDL
// also mirrors touches as mouse events; the window drops those before they get here).
// Positions are screen pixels, origin lower-left, y up, as the game sees them.
#include <optional>

#include "engine/input/Input.h"

namespace engine {

enum class PointerSource { Mouse, Finger };

class TouchStream {
public:
    // Events as they arrive during a frame. `finger` tells fingers of a touch screen apart.
    void Down(PointerSource source, long long finger, Vector2 at);
    void Move(PointerSource source, long long finger, Vector2 at);
    void Up(PointerSource source, long long finger, Vector2 at);
    // Ends the current touch as cancelled (an overlay opened over the game, the focus went away).
    void Cancel();

    // The touch of the frame about to run, if a finger is down or has just come up; uses the
    // frame's events up. A press and release within one frame shows as Began now and Ended on the
    // next frame, so a quick click is never lost.
    std::optional<Touch> NextFrame();
    bool held() const { return owner_.has_value(); }

private:
    struct Owner {
        PointerSource source;
        long long finger;
    };
    bool Owns(PointerSource source, long long finger) const;

    std::optional<Owner> owner_;
    Vector2 position_;
    Vector2 reported_;    // where the last frame's touch was
    bool began_ = false;  // went down since the last frame
    bool ended_ = false;  // came up since the last frame (waits a frame after a fresh Began)
    bool canceled_ = false;
};

}  // namespace engine
