#pragma once
// A particle effect at its object's position, described as plain data for the renderer (the
// ball's trail, the fire of the burning ball, the dust and chips of a hit brick). While playing
// it emits a steady stream; Emit sends out a burst at once wherever it is asked. It is drawn only
// while enabled; headless, only the state is kept.
#include <cstdint>
#include <deque>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

// Particles sent out at once from one point; `serial` counts the system's bursts from 1.
struct ParticleBurst {
    Vector3 position;
    int count = 0;
    float time = 0;               // game time of the burst
    Color tint = Color::white();  // multiplies the system's colours (chips in their brick's colour)
    std::uint64_t serial = 0;
};

class ParticleSystem final : public Component {
public:
    // The colour at birth and the one a particle turns to by the end of its life, blended with
    // their alphas (a transparent end colour, the default, just fades the start colour out).
    Color color = Color::white();
    Color endColor{0, 0, 0, 0};
    float startSize = 0.5f;    // scene units
    float growth = 0.6f;       // size added over a life, in start sizes (negative shrinks)
    float rate = 30;           // particles per second of the stream
    float lifetime = 1;        // seconds of game time
    float emitRadius = 0.12f;  // the stream is born this far around the object at most
    float riseSpeed = 1.2f;    // the stream's upward speed, units per second
    float burstSpeed = 4;      // a burst's particles fly out at up to this speed
    float gravity = 0;         // pulls particles down, units per second squared (negative lifts)
    bool additive = false;     // adds light (a glow) instead of covering what lies behind
    bool square = false;       // hard-edged squares (chips) instead of soft round puffs

    void Play() { playing_ = true; }
    // Stops emitting; particles already out fade by their lifetime.
    void Stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }

    // Sends `count` particles out from `at` at the game time `now`, whether or not the stream plays.
    void Emit(Vector3 at, int count, float now, Color tint = Color::white());
    // The latest bursts, oldest first; older ones are forgotten, so a renderer that reads them
    // every frame sees each once, and a scene nobody draws keeps only a few.
    const std::deque<ParticleBurst>& bursts() const { return bursts_; }

private:
    static constexpr std::size_t kKeptBursts = 64;
    bool playing_ = false;
    std::deque<ParticleBurst> bursts_;
    std::uint64_t serial_ = 0;
};

}  // namespace engine
