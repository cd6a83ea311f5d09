#pragma once
// The sound output: the master volume of all sound and the sounds started, which a back end plays
// (the desktop mixer) or keeps for inspection (headless; the newest kKeptSounds at least).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/BoundedList.h"

namespace engine {

struct PlayedSound {
    std::string clip;
    float volume;          // the source's volume times the master volume at the moment it started
    float pitch = 1;       // playback speed: 2 an octave higher (and half as long), 0.5 an octave lower
    std::uint64_t id = 0;  // numbered from 1 in the order the sounds started
};

class AudioMixer {
public:
    float masterVolume() const { return masterVolume_; }
    void SetMasterVolume(float v) { masterVolume_ = v < 0 ? 0 : (v > 1 ? 1 : v); }

    // Starts a clip; returns the sound's number, by which Stop ends it early.
    std::uint64_t Play(const std::string& clip, float volume, float pitch = 1) {
        played_.push_back({clip, volume * masterVolume_, pitch, ++lastId_});
        if (sink_) sink_(played().back());
        return lastId_;
    }
    // Ends a sound before its clip does (the back ends fade it out within a few milliseconds); a
    // sound that is over already is left alone.
    void Stop(std::uint64_t id) {
        stopped_.push_back(id);
        if (stopSink_) stopSink_(id);
    }
    static constexpr std::size_t kKeptSounds = 10000;
    const std::vector<PlayedSound>& played() const { return played_.items(); }
    const std::vector<std::uint64_t>& stopped() const { return stopped_.items(); }
    // The desktop and web back ends hear every sound, and every stop, through these.
    void SetSink(std::function<void(const PlayedSound&)> sink, std::function<void(std::uint64_t)> stop = {}) {
        sink_ = std::move(sink);
        stopSink_ = std::move(stop);
    }

private:
    float masterVolume_ = 1;
    std::uint64_t lastId_ = 0;
    BoundedList<PlayedSound> played_{kKeptSounds};
    BoundedList<std::uint64_t> stopped_{kKeptSounds};
    std::function<void(const PlayedSound&)> sink_;
    std::function<void(std::uint64_t)> stopSink_;
};

}  // namespace engine
