#pragma once
// The sound output: the master volume of all sound and the sounds started, which a back end plays
// (the desktop mixer) or keeps for inspection (headless; the newest kKeptSounds at least).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/BoundedList.h"

namespace engine {

struct PlayedSound {
    std::string clip;
    float volume;     // the source's volume times the master volume at the moment it started
    float pitch = 1;  // playback speed: 2 an octave higher (and half as long), 0.5 an octave lower
};

class AudioMixer {
public:
    float masterVolume() const { return masterVolume_; }
    void SetMasterVolume(float v) { masterVolume_ = v < 0 ? 0 : (v > 1 ? 1 : v); }

    void Play(const std::string& clip, float volume, float pitch = 1) {
        played_.push_back({clip, volume * masterVolume_, pitch});
        if (sink_) sink_(played().back());
    }
    static constexpr std::size_t kKeptSounds = 10000;
    const std::vector<PlayedSound>& played() const { return played_.items(); }
    // The desktop back end hears every sound through this.
    void SetSink(std::function<void(const PlayedSound&)> sink) { sink_ = std::move(sink); }

private:
    float masterVolume_ = 1;
    BoundedList<PlayedSound> played_{kKeptSounds};
    std::function<void(const PlayedSound&)> sink_;
};

}  // namespace engine
