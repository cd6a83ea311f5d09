#pragma once
// The sound card: plays the synthesised clips that the game's mixer starts, each at the volume
// it started with (the source's volume times the master volume), several at once. Without a
// sound device it plays nothing and says so once; the game goes on.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class DebugLog;

class AudioOutput {
public:
    // Opens the default device; SDL's audio subsystem must be initialised.
    explicit AudioOutput(DebugLog& log);
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // Starts a clip, played `pitch` times as fast, as sound `id` (the mixer's number, for Stop); an
    // unknown name logs one error line naming it.
    void Play(const std::string& clip, float volume, float pitch = 1, std::uint64_t id = 0);
    // Fades sound `id` out within a few milliseconds, if it still plays.
    void Stop(std::uint64_t id);
    // Pausing keeps the clips where they are (the window lost the focus).
    void SetPaused(bool paused);
    bool available() const;
    void SetLog(DebugLog& log) { log_ = &log; }

private:
    struct Device;
    DebugLog* log_;
    std::unique_ptr<Device> device_;
};

}  // namespace engine
