#include "engine/core/FramePacer.h"

namespace engine {

namespace {
using Nanoseconds = std::chrono::nanoseconds;
constexpr std::int64_t kSecond = 1'000'000'000;
// A frame due within a quarter frame counts as due now: the refresh of a 60-Hz display wobbles
// around the game's clock, and without the slack it would get no frame and then two by turns.
constexpr Nanoseconds kEarly{kSecond / FramePacer::kFramesPerSecond / 4};
}  // namespace

void FramePacer::Restart(Clock::time_point now) {
    start_ = now;
    counted_ = 0;
}

FramePacer::Clock::time_point FramePacer::DueTime(std::int64_t frame) const {
    // Rounded up, so that a wake-up at NextDue() always finds the frame due.
    std::int64_t at = (frame * kSecond + kFramesPerSecond - 1) / kFramesPerSecond;
    return start_ + std::chrono::duration_cast<Clock::duration>(Nanoseconds(at));
}

std::int64_t FramePacer::DueBy(Clock::time_point now) const {
    if (now + kEarly < start_) return 0;
    std::int64_t elapsed = std::chrono::duration_cast<Nanoseconds>(now + kEarly - start_).count();
    return elapsed / kSecond * kFramesPerSecond + elapsed % kSecond * kFramesPerSecond / kSecond + 1;
}

int FramePacer::FramesDue(Clock::time_point now) {
    std::int64_t due = DueBy(now) - counted_;
    if (due <= 0) return 0;
    counted_ += due;
    return due > kMostFramesAtOnce ? kMostFramesAtOnce : static_cast<int>(due);
}

FramePacer::Clock::time_point FramePacer::NextDue() const {
    return DueTime(counted_) - std::chrono::duration_cast<Clock::duration>(kEarly);
}

}  // namespace engine
