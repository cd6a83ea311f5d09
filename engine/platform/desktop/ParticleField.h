#pragma once
// The particles of the scene's particle systems, moved on the game's clock. A playing system
// streams `rate` particles a second around its object's position, each rising and spreading a
// little; a burst sends its particles out in every upward direction at once. Particles fall by
// the system's gravity, grow or shrink, and turn from the start colour to the end colour over
// their lifetime. A stopped system's particles live out their time; a disabled one is not drawn.
// Its own random numbers leave the game's untouched.
#include <cstdint>
#include <random>
#include <unordered_map>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

class ParticleSystem;
struct ParticleBurst;

// A particle system as the renderer found it this frame, at its object's world position.
struct EmitterAt {
    const ParticleSystem* system;
    Vector3 position;
};

struct Particle {
    Vector3 position;
    float size = 0;
    Color color;  // premultiplied by its alpha
    bool additive = false;
    bool square = false;
};

class ParticleField {
public:
    // Advances the systems to the game time `now` (seconds) and lists what is to be drawn.
    const std::vector<Particle>& Update(const std::vector<EmitterAt>& systems, float now);
    std::size_t live() const;

private:
    struct Live {
        Vector3 position;
        Vector3 velocity;
        float age = 0;
        float life = 1;
        float scale = 1;
        Color tint = Color::white();
    };
    struct Emitter {
        std::vector<Live> particles;
        float owed = 0;                // fraction of a particle carried to the next frame
        std::uint64_t burstsSeen = 0;  // the serial of the last burst let out
    };
    void Advance(const ParticleSystem& system, Emitter& e, float dt, Vector3 at);
    void Stream(const ParticleSystem& system, Emitter& e, float dt, Vector3 at);
    void Burst(const ParticleSystem& system, Emitter& e, const ParticleBurst& burst, float now);
    Vector3 Jitter();

    std::unordered_map<const ParticleSystem*, Emitter> emitters_;
    std::vector<Particle> drawn_;
    float lastTime_ = -1;
    std::minstd_rand random_{12345u};
};

}  // namespace engine
