#pragma once
// The crash, heard: every blow of a brick on a brick, or of the ball on a brick, that is hard
// enough plays a clack of the audio source on its object ("BrickClacks"), louder for a harder blow
// and lower for bigger bricks and harder blows. Only a few sound at once: a blow that finds every
// voice taken ends the faintest clack sounding, if that one has faded below the new blow, and is
// dropped otherwise; the blows of one frame are played hardest first. The level manager's one
// brick sound at the first counted brick plays beside these, as ever.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class AudioSource;
class GameObject;
struct ContactImpact;
}  // namespace engine

namespace Graniteworks {

class BrickClacks final : public engine::Component {
public:
    // Scene-set.
    float minImpulse = 0.04f;  // softer blows are not heard (mass times units per second)
    float fullImpulse = 1;     // a blow this hard plays at the source's full volume
    int maxVoices = 8;
    float clackSeconds = 0.14f;  // how long the clip sounds at its own pitch
    // The size of brick (the side of a cube of its volume) that plays the clip at its own pitch,
    // from a soft blow.
    float referenceSize = 0.8f;

    void Start() override;
    void Update() override;

    // Clacks sounding now, and the blows (new or sounding) dropped for want of a voice since the start.
    int sounding() const { return static_cast<int>(voices_.size()); }
    int dropped() const { return dropped_; }

private:
    struct Clack {
        float volume, pitch;
    };
    struct Voice {
        std::uint64_t sound;
        float volume, startsAt, endsAt;
        // A clack dies away over its length; this is about how loud it still is.
        float LoudnessAt(float now) const { return volume * (endsAt - now) / (endsAt - startsAt); }
    };
    // The voice a blow of `volume` may take: a free one, or the faintest if it has faded below it.
    bool TakeVoice(float volume);
    // Whether the game makes the blow heard: one on a brick, by a brick or by the ball.
    bool Heard(const engine::ContactImpact& impact) const;
    Clack ClackOf(const engine::ContactImpact& impact) const;

    engine::AudioSource* source_ = nullptr;
    float clock_ = 0;  // real seconds, as sounds play in real time, slow motion or not
    std::vector<Voice> voices_;
    int dropped_ = 0;
};

}  // namespace Graniteworks
