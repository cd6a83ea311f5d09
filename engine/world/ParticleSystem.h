#pragma once
// A particle effect at its object's position, described as plain data for the renderer (the
// ball's trail, the fire of the burning ball). It emits only while playing, and is drawn only
// while enabled; headless, only the state is kept.
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

class ParticleSystem : public Component {
public:
    Color color = Color::white();
    float startSize = 0.5f;  // scene units
    float rate = 30;         // particles per second
    float lifetime = 1;      // seconds of game time
    bool additive = false;   // adds light (fire) instead of covering what lies behind

    void Play() { playing_ = true; }
    // Stops emitting; particles already out fade by their lifetime.
    void Stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }

private:
    bool playing_ = false;
};

}  // namespace engine
