/*
 * Plays a source's clip through the scene's audio once the source proves enabled and has a clip
 * name.
 */
#include "engine/world/AudioSource.h"
#include "engine/core/Audio.h"

#include "engine/core/Scene.h"

namespace engine {

void AudioSource::Play() {
    const std::string who = "AUDIO: audio source on '" + gameObject().name() + "'";
    if (!enabled()) {
        scene().log().LogError(who + " is disabled and cannot play");
        return;
    }
    if (clip.empty()) {
        scene().log().LogError(who + " has no clip");
        return;
    }
    // The source's own volume is passed on; the master volume is not applied here.
    scene().audio().Play(clip, volume);
}

}  // namespace engine
