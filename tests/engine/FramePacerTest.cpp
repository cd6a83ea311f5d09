// The frame pacing that the desktop loop and the web page share, on a fake clock: the game's
// frames come at 60 a second whatever the display refreshes at, so the same drag pulls the same
// everywhere.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/FramePacer.h"

namespace {

using engine::FramePacer;
using Clock = FramePacer::Clock;

Clock::time_point At(double seconds) {
    return Clock::time_point{} +
           std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

struct Display {
    int hertz;
    int fewestFramesPerPicture, mostFramesPerPicture;
};

TEST(FramePacer, RunsSixtyGameFramesASecondOnEveryDisplayAndADragPullsTheSame) {
    // A drag of 600 px down the screen in one second, read at the game's frames. The pull adds up
    // frame time times the finger's movement per frame, 1.4 degrees each (the aiming rule).
    constexpr double kDragPixels = 600, kDragSeconds = 1, kDegreesPerPixelSecond = 1.4;
    for (const Display& d : {Display{30, 2, 2}, Display{50, 1, 2}, Display{60, 1, 1}, Display{75, 0, 1},
                             Display{144, 0, 1}, Display{240, 0, 1}}) {
        FramePacer pacer;
        pacer.Restart(At(0));
        int frames = 0, fewest = 100, most = 0;
        double pull = 0, fingerReadAt = 0;
        // Ten seconds of pictures, one per refresh: the swap waits for the display.
        for (int picture = 0; picture < 10 * d.hertz; ++picture) {
            const double now = static_cast<double>(picture) / d.hertz;
            const int due = pacer.FramesDue(At(now));
            if (picture > 0) {
                fewest = std::min(fewest, due);
                most = std::max(most, due);
            }
            for (int i = 0; i < due; ++i) {
                // The first game frame of a picture reads the finger's way since the last read.
                const double finger = std::min(now, kDragSeconds) * kDragPixels;
                pull += FramePacer::FrameSeconds() * (finger - fingerReadAt) * kDegreesPerPixelSecond;
                fingerReadAt = finger;
            }
            frames += due;
        }
        EXPECT_NEAR(frames, 600, 1) << d.hertz << " Hz";
        EXPECT_EQ(fewest, d.fewestFramesPerPicture) << d.hertz << " Hz";
        EXPECT_EQ(most, d.mostFramesPerPicture) << d.hertz << " Hz";
        EXPECT_NEAR(pull, 14, 1e-3) << d.hertz << " Hz: 600 px pull 14 degrees";
    }
}

TEST(FramePacer, ASixtyHertzDisplayWhoseRefreshWobblesGetsOneFrameAPicture) {
    FramePacer pacer;
    pacer.Restart(At(0));
    for (int picture = 0; picture < 600; ++picture) {
        const double wobble = (picture % 3 - 1) * 0.002;  // two milliseconds either way
        EXPECT_EQ(pacer.FramesDue(At(picture / 60.0 + wobble)), 1) << "picture " << picture;
    }
}

TEST(FramePacer, ALoopThatSleepsUntilTheNextFrameGetsOneFrameEachTime) {
    FramePacer pacer;
    pacer.Restart(At(5));
    EXPECT_EQ(pacer.FramesDue(At(5)), 1) << "the first frame is due at once";
    EXPECT_EQ(pacer.FramesDue(At(5.005)), 0);
    int frames = 1;
    for (int wake = 0; wake < 600; ++wake) {
        const Clock::time_point next = pacer.NextDue();
        EXPECT_EQ(pacer.FramesDue(next - std::chrono::microseconds(1)), 0);
        frames += pacer.FramesDue(next);
    }
    EXPECT_EQ(frames, 601);
    const double slept = std::chrono::duration<double>(pacer.NextDue() - At(5)).count();
    // The next frame counts as due a quarter frame early; no rounding adds up over ten seconds.
    EXPECT_NEAR(slept, (601 - 0.25) / 60, 1e-6);
}

TEST(FramePacer, AStallIsSkippedAndTimeAwayDoesNotCount) {
    FramePacer pacer;
    pacer.Restart(At(0));
    EXPECT_EQ(pacer.FramesDue(At(0)), 1);
    EXPECT_EQ(pacer.FramesDue(At(2)), FramePacer::kMostFramesAtOnce) << "no race through two seconds";
    EXPECT_EQ(pacer.FramesDue(At(2 + 1.0 / 60)), 1) << "and the cadence goes on from there";

    pacer.Restart(At(30));
    EXPECT_EQ(pacer.FramesDue(At(30)), 1) << "back from away: one frame, not thirty seconds' worth";
    EXPECT_EQ(pacer.FramesDue(At(30.001)), 0);
}

}  // namespace
