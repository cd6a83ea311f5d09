#pragma once
// The scene's seeded source of random numbers; the same seed gives the same game.
#include <cstdint>
#include <random>

#include "engine/math/Vector3.h"

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) : engine_(seed) {}
    void Seed(std::uint64_t seed) { engine_.seed(seed); }
    // Uniform in [min, max], both ends included.
    float Range(float min, float max);
    // Uniform integer in [min, maxExclusive); returns min when the range is empty.
    int Range(int min, int maxExclusive);
    // A uniform point inside the unit sphere.
    Vector3 insideUnitSphere();

private:
    std::mt19937_64 engine_;
};

// A seed from the system's entropy, for a game that is to differ from one launch to the next.
std::uint64_t EntropySeed();

}  // namespace engine
