#pragma once
// A sound that its object can play. An object's first audio source is the one the game plays.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace engine {

class AudioSource final : public Component {
public:
    std::string clip;  // sound name, as the back end knows it
    float volume = 1;  // 0 to 1, before the master volume

    // Starts the clip at this volume times the master volume. A disabled source or one without
    // a clip plays nothing and logs an error line naming its object.
    void Play();
    // The same, once more beside what it already plays: louder or softer by `volumeScale`, and
    // played `pitch` times as fast (clamped to 0.25 to 4), so one clip serves for blows of every
    // size. Returns the sound's number for the mixer's Stop, or 0 when it could not play.
    std::uint64_t PlayOneShot(float volumeScale, float pitch);

private:
    bool CanPlay();
};

}  // namespace engine
