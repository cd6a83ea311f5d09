#pragma once
// What the page puts under a finger, in the page's CSS pixels: every button that can be tapped
// now (the game's, or the top overlay's while one is open) with its size, and every shown text
// with its type size. The page's phone checks read it.
#include <string>

namespace engine {

class OverlayStack;
class Scene;

struct PageScale {
    float perScreenPixel = 1;     // CSS pixels per pixel of the game's screen
    float perReferencePixel = 1;  // CSS pixels per pixel of the overlays' 1280x720 reference
};

// One JSON object: {"overlay": whether one is open, "targets": [{"name", "w", "h"}],
// "texts": [{"name", "size"}]}.
std::string PageLayout(Scene& scene, const OverlayStack* overlays, PageScale scale);

}  // namespace engine
