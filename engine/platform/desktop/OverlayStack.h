#pragma once
#include <vector>

#include "engine/platform/desktop/Overlay.h"

namespace engine {

// The local services' overlays in the order they draw; the last open one is on top and alone
// takes the input.
class OverlayStack {
public:
    void Add(Overlay& o) { overlays_.push_back(&o); }
    // Every overlay added shows these words.
    void UseTexts(const ServiceTexts& texts) {
        for (Overlay* o : overlays_) o->UseTexts(texts);
    }
    Overlay* top() const;

    // A click at a reference point: the top overlay's button under it, the last in its layout
    // first. True when an overlay was open (the click is then used up, button or not).
    bool Click(Vector2 referencePoint);
    bool Back();
    void Tick(float realSeconds);

private:
    std::vector<Overlay*> overlays_;
};

}  // namespace engine
