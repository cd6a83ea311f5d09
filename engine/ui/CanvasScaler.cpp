/*
 * Fits the reference rectangle inside the screen: with the default reference, 1920 x 1440 gives
 * min(1.5, 2) = 1.5, or 2 with matchHeight.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>

namespace engine {

float CanvasScaler::ScaleFactor(int screenWidth, int screenHeight) const {
    float byHeight = static_cast<float>(screenHeight) / referenceHeight;
    if (matchHeight) return byHeight;
    return std::min(static_cast<float>(screenWidth) / referenceWidth, byHeight);
}

}  // namespace engine
