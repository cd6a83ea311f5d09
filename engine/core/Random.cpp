/*
 * Draws floats, integers and points in a ball from one shared engine, so each draw shifts the ones
 * after it.
 */
#include "engine/core/Random.h"

namespace engine {

float Random::Range(float min, float max) {
    if (!(max > min)) return min;
    // 2^24 + 1 equally likely steps so that both ends can come out, as the game's draws expect.
    constexpr std::uint64_t kSteps = (1u << 24);
    std::uniform_int_distribution<std::uint64_t> d(0, kSteps);
    return min + (max - min) * (static_cast<float>(d(engine_)) / static_cast<float>(kSteps));
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // The distribution includes both ends: Range(0, 3) draws 0 to 2.
    std::uniform_int_distribution<int> d(min, maxExclusive - 1);
    return d(engine_);
}

Vector3 Random::insideUnitSphere() {
    std::uniform_real_distribution<float> d(-1.0f, 1.0f);
    for (;;) {
        Vector3 p{d(engine_), d(engine_), d(engine_)};
        // Points in the cube's corners are redrawn, which keeps the ball evenly filled; about half
        // pass.
        if (Vector3::Dot(p, p) <= 1.0f) return p;
    }
}

std::uint64_t EntropySeed() {
    std::random_device entropy;
    return (std::uint64_t{entropy()} << 32) ^ entropy();
}

}  // namespace engine
