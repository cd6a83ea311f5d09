#include "engine/platform/desktop/ParticleField.h"

#include <algorithm>
#include <cmath>

#include "engine/world/ParticleSystem.h"

namespace engine {

namespace {
// A system that emits for ever at a high rate must not grow without end.
constexpr std::size_t kMostPerSystem = 400;

Color Premultiplied(Color c, Color tint) {
    float a = c.a * tint.a;
    return {c.r * tint.r * a, c.g * tint.g * a, c.b * tint.b * a, a};
}

Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Moves a particle on by `dt` under the system's gravity.
void Move(const ParticleSystem& system, Vector3& position, Vector3& velocity, float dt) {
    velocity.y -= system.gravity * dt;
    position += velocity * dt;
}
}  // namespace

std::size_t ParticleField::live() const {
    std::size_t n = 0;
    for (const auto& [system, e] : emitters_) n += e.particles.size();
    return n;
}

Vector3 ParticleField::Jitter() {
    std::uniform_real_distribution<float> spread(-1, 1);
    return {spread(random_), spread(random_), spread(random_)};
}

void ParticleField::Advance(const ParticleSystem& system, Emitter& e, float dt, Vector3 at) {
    for (Live& p : e.particles) {
        p.age += dt;
        Move(system, p.position, p.velocity, dt);
    }
    std::erase_if(e.particles, [](const Live& p) { return p.age >= p.life; });
    Stream(system, e, dt, at);
}

void ParticleField::Stream(const ParticleSystem& system, Emitter& e, float dt, Vector3 at) {
    if (!system.isPlaying()) {
        e.owed = 0;
        return;
    }
    e.owed += std::max(system.rate, 0.0f) * dt;
    const float lifetime = std::max(system.lifetime, 0.01f);
    while (e.owed >= 1 && e.particles.size() < kMostPerSystem) {
        e.owed -= 1;
        Vector3 jitter = Jitter();
        Live p;
        p.position = at + jitter * system.emitRadius;
        p.velocity = Vector3{0, system.riseSpeed, 0} + jitter * 0.6f;
        p.life = lifetime;
        // Spread the births of one frame over it, so a slow frame does not emit in clumps.
        p.age = std::uniform_real_distribution<float>(0, dt)(random_);
        e.particles.push_back(p);
    }
    e.owed = std::min(e.owed, 1.0f);
}

void ParticleField::Burst(const ParticleSystem& system, Emitter& e, const ParticleBurst& burst, float now) {
    const float lifetime = std::max(system.lifetime, 0.01f);
    // A burst from before the first picture (a scripted start) comes out as far as it has got.
    const float age = std::max(0.0f, now - burst.time);
    std::uniform_real_distribution<float> share(0, 1);
    for (int i = 0; i < burst.count && e.particles.size() < kMostPerSystem; ++i) {
        Vector3 way = Jitter();
        way.y = std::fabs(way.y) + 0.3f;  // up and out, none into the ground
        Live p;
        p.position = burst.position + Jitter() * (system.startSize * 0.3f);
        p.velocity = way.normalized() * (system.burstSpeed * (0.35f + 0.65f * share(random_)));
        p.life = lifetime * (0.6f + 0.4f * share(random_));
        p.scale = 0.6f + 0.7f * share(random_);
        p.tint = burst.tint;
        p.age = age;
        if (p.age >= p.life) continue;
        Move(system, p.position, p.velocity, age);
        e.particles.push_back(p);
    }
}

const std::vector<Particle>& ParticleField::Update(const std::vector<EmitterAt>& systems, float now) {
    float dt = lastTime_ < 0 ? 0 : std::max(0.0f, now - lastTime_);
    lastTime_ = now;
    drawn_.clear();
    for (const EmitterAt& at : systems) {
        const ParticleSystem& system = *at.system;
        Emitter& e = emitters_[&system];
        Advance(system, e, dt, at.position);
        for (const ParticleBurst& burst : system.bursts())
            if (burst.serial > e.burstsSeen) Burst(system, e, burst, now);
        if (!system.bursts().empty()) e.burstsSeen = system.bursts().back().serial;
        if (!system.enabled()) continue;
        for (const Live& p : e.particles) {
            float t = std::clamp(p.age / p.life, 0.0f, 1.0f);
            Color c = Mix(Premultiplied(system.color, p.tint), Premultiplied(system.endColor, p.tint), t);
            // A moment to appear, so a particle does not pop in at full strength.
            float rise = std::min(1.0f, t * 8 + 0.3f);
            c = {c.r * rise, c.g * rise, c.b * rise, c.a * rise};
            float size = std::max(0.0f, system.startSize * p.scale * (0.7f + system.growth * t));
            drawn_.push_back({p.position, size, c, system.additive, system.square});
        }
    }
    return drawn_;
}

}  // namespace engine
