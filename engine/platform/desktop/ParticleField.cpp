#include "engine/platform/desktop/ParticleField.h"

#include <algorithm>

#include "engine/world/ParticleSystem.h"

namespace engine {

namespace {
// A system that emits for ever at a high rate must not grow without end.
constexpr std::size_t kMostPerSystem = 400;
}  // namespace

std::size_t ParticleField::live() const {
    std::size_t n = 0;
    for (const auto& [system, e] : emitters_) n += e.particles.size();
    return n;
}

void ParticleField::Advance(const ParticleSystem& system, Emitter& e, float dt, Vector3 at) {
    const float lifetime = std::max(system.lifetime, 0.01f);
    for (Live& p : e.particles) {
        p.age += dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(e.particles, [&](const Live& p) { return p.age >= lifetime; });
    if (!system.isPlaying()) {
        e.owed = 0;
        return;
    }
    e.owed += std::max(system.rate, 0.0f) * dt;
    std::uniform_real_distribution<float> spread(-1, 1);
    while (e.owed >= 1 && e.particles.size() < kMostPerSystem) {
        e.owed -= 1;
        Vector3 jitter{spread(random_), spread(random_), spread(random_)};
        Live p;
        p.position = at + jitter * (system.startSize * 0.25f);
        p.velocity = Vector3{0, 1.2f, 0} + jitter * 0.6f;
        // Spread the births of one frame over it, so a slow frame does not emit in clumps.
        p.age = std::uniform_real_distribution<float>(0, dt)(random_);
        e.particles.push_back(p);
    }
    e.owed = std::min(e.owed, 1.0f);
}

const std::vector<Particle>& ParticleField::Update(const std::vector<EmitterAt>& systems, float now) {
    float dt = lastTime_ < 0 ? 0 : std::max(0.0f, now - lastTime_);
    lastTime_ = now;
    drawn_.clear();
    for (const EmitterAt& at : systems) {
        const ParticleSystem& system = *at.system;
        Emitter& e = emitters_[&system];
        Advance(system, e, dt, at.position);
        if (!system.enabled()) continue;
        const float lifetime = std::max(system.lifetime, 0.01f);
        for (const Live& p : e.particles) {
            float t = std::clamp(p.age / lifetime, 0.0f, 1.0f);
            Color c = system.color;
            c.a *= (1 - t) * std::min(1.0f, t * 8 + 0.3f);
            drawn_.push_back({p.position, system.startSize * (0.7f + 0.6f * t), c, system.additive});
        }
    }
    return drawn_;
}

}  // namespace engine
