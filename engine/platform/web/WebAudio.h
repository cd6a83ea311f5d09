#pragma once
// Private to engine/platform/web: the game's synthesised sounds through the page's Web Audio.
// Browsers start an audio context only from a player's gesture, so it is resumed at the first
// touch, click or key; sounds started before then are not heard. A page without Web Audio plays
// nothing and says so once.
#include <cstdint>
#include <set>
#include <string>

namespace engine {

class DebugLog;

class WebAudio {
public:
    explicit WebAudio(DebugLog& log);  // makes the clips and hands them to the page
    WebAudio(const WebAudio&) = delete;
    WebAudio& operator=(const WebAudio&) = delete;

    // Starts a clip, played `pitch` times as fast, as sound `id` (the mixer's number, for Stop); an
    // unknown name logs one error line naming it.
    void Play(const std::string& clip, float volume, float pitch = 1, std::uint64_t id = 0);
    // Fades sound `id` out within a few milliseconds, if it still plays.
    void Stop(std::uint64_t id);
    // Pausing holds every clip where it is (the page was hidden).
    void SetPaused(bool paused);
    void SetLog(DebugLog& log) { log_ = &log; }

private:
    DebugLog* log_;
    bool available_ = false;
    std::set<std::string> clips_;
    std::set<std::string> unknownReported_;
};

}  // namespace engine
