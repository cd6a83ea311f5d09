#pragma once
// Maps a canvas laid out at the reference resolution onto the real screen with one uniform
// factor, so the layout keeps its proportions on any screen. Switched off, it maps one
// reference pixel to one screen pixel.
#include "engine/core/Component.h"

namespace engine {

class CanvasScaler final : public Component {
public:
    float referenceWidth = 1280;
    float referenceHeight = 720;
    bool matchHeight = false;  // scale by the height alone instead of fitting both sides

    // Screen pixels per reference pixel on a screen of that size.
    float ScaleFactor(int screenWidth, int screenHeight) const;
};

}  // namespace engine
