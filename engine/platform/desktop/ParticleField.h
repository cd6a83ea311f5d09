#pragma once
// The particles of the scene's particle systems, moved on the game's clock: a playing system
// emits `rate` particles a second at its object's position, each rising and spreading a little,
// growing as it ages and fading out over `lifetime`. A stopped system's particles live out
// their time; a disabled one is not drawn. Its own random numbers leave the game's untouched.
#include <random>
#include <unordered_map>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

class ParticleSystem;

// A particle system as the renderer found it this frame, at its object's world position.
struct EmitterAt {
    const ParticleSystem* system;
    Vector3 position;
};

struct Particle {
    Vector3 position;
    float size = 0;
    Color color;
    bool additive = false;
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
    };
    struct Emitter {
        std::vector<Live> particles;
        float owed = 0;  // fraction of a particle carried to the next frame
    };
    void Advance(const ParticleSystem& system, Emitter& e, float dt, Vector3 at);

    std::unordered_map<const ParticleSystem*, Emitter> emitters_;
    std::vector<Particle> drawn_;
    float lastTime_ = -1;
    std::minstd_rand random_{12345u};
};

}  // namespace engine
