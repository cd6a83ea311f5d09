#pragma once
// Where a picture of one size lands in a window of another: scaled by one factor to fit, centred,
// with bars on the two sides that are left over. The game's render size, the window's pixels and
// the overlays' 1280x720 reference all meet through it, for drawing and for the pointer alike.
#include "engine/math/Vector3.h"

namespace engine {

struct ViewportFit {
    float scale = 1;  // window pixels per picture pixel
    Vector2 offset;   // the picture's lower-left corner in the window, y up

    // The fit of a picture of pictureW x pictureH into a window of windowW x windowH; a picture
    // or window without area fits with scale 1 at the origin.
    static ViewportFit Of(float pictureW, float pictureH, float windowW, float windowH);

    // A window point (y up) in picture pixels (y up), and back.
    Vector2 ToPicture(Vector2 windowPoint) const;
    Vector2 ToWindow(Vector2 picturePoint) const;
};

}  // namespace engine
