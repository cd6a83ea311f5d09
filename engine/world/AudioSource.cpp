/*
 * Sends the clip to the scene's audio only after a shared check, which logs the reason for a
 * refusal.
 */
#include "engine/world/AudioSource.h"

#include <algorithm>

#include "engine/core/Audio.h"

#include "engine/core/Scene.h"

namespace engine {

namespace {
constexpr float kLowestPitch = 0.25f;
constexpr float kHighestPitch = 4;
}  // namespace

void AudioSource::Play() {
    if (CanPlay()) scene().audio().Play(clip, volume);
}

std::uint64_t AudioSource::PlayOneShot(float volumeScale, float pitch) {
    if (!CanPlay()) return 0;
    // A negative scale counts as 0, but nothing caps the product here: volume 0.5 scaled by 3
    // passes 1.5.
    return scene().audio().Play(clip, volume * std::max(volumeScale, 0.0f),
                                std::clamp(pitch, kLowestPitch, kHighestPitch));
}

bool AudioSource::CanPlay() {
    const std::string who = "AUDIO: audio source on '" + gameObject().name() + "'";
    // Tested before the clip, so a disabled source without one logs a single line.
    if (!enabled()) {
        scene().log().LogError(who + " is disabled and cannot play");
        return false;
    }
    if (clip.empty()) {
        scene().log().LogError(who + " has no clip");
        return false;
    }
    return true;
}

}  // namespace engine
