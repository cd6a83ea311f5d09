/*
 * Plays queued finger gestures and back key presses frame by frame and checks what Input reports
 * after each one. A test queues gestures on a ScriptedInput, then RunFrames applies the frames and
 * copies the state after each into a Seen. The script itself remembers a held finger, so a test
 * can queue more gestures and call RunFrames again, although every call starts with a new Input.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/headless/ScriptedInput.h"

using namespace engine;

namespace {

struct Seen {
    int touches;
    TouchPhase phase;
    Vector2 position, delta, pointer;
    bool back;
};

std::vector<Seen> RunFrames(ScriptedInput& script, int frames) {
    Input input;
    std::vector<Seen> seen;
    for (int i = 0; i < frames; ++i) {
        script.ApplyNextFrame(input);
        // Read even when no finger is down; for such a frame the tests check only touches, pointer
        // and back.
        const Touch& t = input.GetTouch(0);
        seen.push_back({input.touchCount(), t.phase, t.position, t.deltaPosition, input.mousePosition(),
                        input.backKeyDown()});
    }
    return seen;
}

}  // namespace

TEST(ScriptedInput, DragGivesBeganStepsOfEqualMovementThenEnded) {
    ScriptedInput script;
    script.Drag({300, 400}, 40, 120, 4);  // right 40, down 120
    // One frame for Began, four steps and one for Ended use up the script.
    std::vector<Seen> seen = RunFrames(script, 6);
    EXPECT_TRUE(script.idle());
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen[0].phase, TouchPhase::Began);
    EXPECT_EQ(seen[0].position, Vector2(300, 400));
    EXPECT_EQ(seen[0].delta, Vector2(0, 0));
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].touches, 1);
        EXPECT_EQ(seen[i].phase, TouchPhase::Moved);
        EXPECT_EQ(seen[i].delta, Vector2(10, -30));  // moving down the screen is negative y
        EXPECT_EQ(seen[i].position, Vector2(300 + 10.0f * i, 400 - 30.0f * i));
        EXPECT_EQ(seen[i].pointer, seen[i].position);
    }
    EXPECT_EQ(seen[5].phase, TouchPhase::Ended);
    // 300 + 40 and 400 - 120: the finger lifts where the last step ended, hence no delta.
    EXPECT_EQ(seen[5].position, Vector2(340, 280));
    EXPECT_EQ(seen[5].delta, Vector2(0, 0));
    for (const Seen& s : seen) EXPECT_FALSE(s.back);
}

TEST(ScriptedInput, TapHeldFingerBackKeyAndIdleFrames) {
    ScriptedInput script;
    EXPECT_TRUE(script.idle());
    script.Tap({10, 20});
    script.Press({50, 60});
    EXPECT_FALSE(script.idle());
    // The tap takes two frames and the press one, which leaves the fourth with nothing queued.
    std::vector<Seen> seen = RunFrames(script, 4);
    EXPECT_EQ(seen[0].phase, TouchPhase::Began);
    EXPECT_EQ(seen[1].phase, TouchPhase::Ended);
    EXPECT_EQ(seen[1].position, Vector2(10, 20));
    EXPECT_EQ(seen[2].phase, TouchPhase::Began);
    EXPECT_EQ(seen[3].touches, 1);  // nothing queued: the held finger stays still
    EXPECT_EQ(seen[3].phase, TouchPhase::Stationary);
    EXPECT_EQ(seen[3].position, Vector2(50, 60));

    script.BackKey();
    script.Release({70, 60});
    seen = RunFrames(script, 3);
    EXPECT_TRUE(seen[0].back);
    EXPECT_EQ(seen[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(seen[1].phase, TouchPhase::Ended);
    // The finger was held at (50, 60) and lifts at (70, 60), so the movement arrives with Ended,
    // without a Moved frame.
    EXPECT_EQ(seen[1].delta, Vector2(20, 0));
    EXPECT_FALSE(seen[1].back);
    EXPECT_EQ(seen[2].touches, 0);  // lifted: no touch, the pointer stays where it left
    EXPECT_EQ(seen[2].pointer, Vector2(70, 60));
    EXPECT_FALSE(seen[2].back);
}
