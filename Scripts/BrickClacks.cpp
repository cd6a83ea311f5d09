#include "BrickClacks.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Audio.h"
#include "engine/core/Lookup.h"
#include "engine/core/Scene.h"
#include "engine/physics/ContactImpacts.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/world/AudioSource.h"

namespace Graniteworks {

namespace {
const char* kWho = "BrickClacks";
// How much lower the hardest blow sounds than the softest of the same bodies.
constexpr float kHardBlowDrop = 0.3f;
// The slowest an audio source plays a clip (AudioSource::PlayOneShot), which makes it longest.
constexpr float kSlowestPitch = 0.25f;

bool IsBrick(const engine::GameObject& o) {
    return o.CompareTag("Brick");
}

// The side of a cube of the brick's volume (bricks are unit boxes scaled): a long thin brick rings
// about as low as a squat one of the same bulk.
float SizeOf(const engine::GameObject& brick) {
    const engine::Vector3 s = brick.transform().lossyScale();
    return std::cbrt(std::fabs(s.x * s.y * s.z));
}
}  // namespace

void BrickClacks::Start() {
    source_ = engine::RequireComponent<engine::AudioSource>(scene(), &gameObject(), "AudioSource", kWho);
    scene().physics().impacts().Watch(minImpulse);
}

bool BrickClacks::Heard(const engine::ContactImpact& impact) const {
    const engine::GameObject& a = *impact.first;
    const engine::GameObject& b = *impact.second;
    auto byBrick = [](const engine::GameObject& o) { return IsBrick(o) || o.CompareTag("Player"); };
    return impact.impulse >= minImpulse && ((IsBrick(a) && byBrick(b)) || (IsBrick(b) && byBrick(a)));
}

BrickClacks::Clack BrickClacks::ClackOf(const engine::ContactImpact& impact) const {
    const float strength = fullImpulse > 0 ? std::min(impact.impulse / fullImpulse, 1.0f) : 1.0f;
    // The bricks ring, not the ball: of two bricks, the bigger.
    const engine::GameObject& a = *impact.first;
    const engine::GameObject& b = *impact.second;
    const float size = std::max(IsBrick(a) ? SizeOf(a) : 0.0f, IsBrick(b) ? SizeOf(b) : 0.0f);
    const float bySize = size > 0 && referenceSize > 0 ? std::sqrt(referenceSize / size) : 1.0f;
    // The volume grows as the square root of the blow, so that a soft knock is still heard
    // beside a hard one.
    return {std::sqrt(strength), bySize * (1 - kHardBlowDrop * strength)};
}

void BrickClacks::Update() {
    std::vector<engine::ContactImpact> impacts = scene().physics().impacts().Take();
    clock_ += scene().time().unscaledDeltaTime();
    std::erase_if(voices_, [this](const Voice& v) { return v.endsAt <= clock_; });
    if (!source_) return;

    std::vector<Clack> clacks;
    for (const engine::ContactImpact& impact : impacts)
        if (Heard(impact)) clacks.push_back(ClackOf(impact));
    std::stable_sort(clacks.begin(), clacks.end(),
                     [](const Clack& a, const Clack& b) { return a.volume > b.volume; });
    for (const Clack& clack : clacks) {
        if (!TakeVoice(clack.volume)) continue;
        if (const std::uint64_t sound = source_->PlayOneShot(clack.volume, clack.pitch))
            voices_.push_back(
                {sound, clack.volume, clock_, clock_ + clackSeconds / std::max(clack.pitch, kSlowestPitch)});
    }
}

bool BrickClacks::TakeVoice(float volume) {
    if (static_cast<int>(voices_.size()) < maxVoices) return true;
    ++dropped_;
    auto faintest = std::min_element(voices_.begin(), voices_.end(), [this](const Voice& a, const Voice& b) {
        return a.LoudnessAt(clock_) < b.LoudnessAt(clock_);
    });
    if (faintest == voices_.end() || faintest->LoudnessAt(clock_) >= volume) return false;
    scene().audio().Stop(faintest->sound);
    voices_.erase(faintest);
    return true;
}

}  // namespace Graniteworks
