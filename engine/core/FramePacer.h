#pragma once
// Keeps the game's frames at one rate on the wall clock, whatever the display refreshes at. The
// pull of a drag adds up frame time times finger movement per frame, and the wheel and the result
// counters step once per frame, so a game that ran one frame per refresh would aim and spin
// differently on every monitor. Paced, a 144-Hz display shows some pictures twice and a 30-Hz
// one gets two game frames per picture; every game frame lasts 1/60 s.
//   engine::FramePacer pacer;
//   pacer.Restart(clock.now());
//   for (;;) { int n = pacer.FramesDue(clock.now()); if (n == 0) sleep_until(pacer.NextDue()); ... }
// The times are passed in, so a test drives it with a fake clock.
#include <chrono>
#include <cstdint>

namespace engine {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr int kFramesPerSecond = 60;
    // More frames than this in one go would follow a stall (a debugger, a dragged window): the
    // game skips that time instead of racing through it.
    static constexpr int kMostFramesAtOnce = 4;

    // Counts from `now`: the first frame falls due at once.
    void Restart(Clock::time_point now);
    // The game frames that fell due since the last call, from 0 to kMostFramesAtOnce.
    int FramesDue(Clock::time_point now);
    // When the next frame falls due.
    Clock::time_point NextDue() const;
    static constexpr float FrameSeconds() { return 1.0f / kFramesPerSecond; }

private:
    // Frame n falls due at start_ + n / kFramesPerSecond, exactly: no rounding adds up.
    Clock::time_point DueTime(std::int64_t frame) const;
    std::int64_t DueBy(Clock::time_point now) const;

    Clock::time_point start_{};
    std::int64_t counted_ = 0;  // frames handed out (or skipped) since start_
};

}  // namespace engine
