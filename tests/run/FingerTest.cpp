/*
 * Checks the finger hint's sweep: how fast it moves down, how often it repeats and when it
 * disappears for good. The tests run counted frames and read the hint's height, its sweep count
 * and the stored flag.
 */
#include <gtest/gtest.h>

#include "Finger.h"
#include "engine/ui/Image.h"
#include "support/RunFixture.h"

namespace {

float Y(RunFixture& f) {
    return f.Object("Finger").transform().localPosition().y;
}

TEST(Finger, TheHintSweepsDownAtItsSpeedInGameTime) {
    RunFixture f;
    Finger& hint = f.Get<Finger>("Finger");
    hint.Show();
    f.Frames(30);  // half a second: 100 units down from 100
    EXPECT_NEAR(Y(f), 0, 1e-2f);
    f.scene->time().SetTimeScale(0.5f);
    f.Frames(30);  // slow motion halves it
    EXPECT_NEAR(Y(f), -50, 1e-2f);
    EXPECT_EQ(hint.GetCount(), 0);
}

TEST(Finger, AfterItsFourthSweepTheHintHidesForGood) {
    RunFixture f;
    Finger& hint = f.Get<Finger>("Finger");
    f.run->SetUpOnStart();
    ASSERT_TRUE(hint.showFinger);
    f.Frames(125);  // 400 units at 200 a second take 120 frames; the next puts it back
    EXPECT_EQ(hint.GetCount(), 1);
    EXPECT_GT(Y(f), 80) << "the second sweep has begun from the start";

    // Another attempt neither restarts nor resets the count.
    f.run->SetUpOnStart();
    EXPECT_EQ(hint.GetCount(), 1);
    // A sweep with its return takes about 121 frames, so four are over by frame 484, within the
    // 500 run so far.
    f.Frames(3 * 125);
    EXPECT_EQ(hint.GetCount(), 4);
    EXPECT_FALSE(hint.showFinger);
    EXPECT_FALSE(f.On<engine::Image>("Finger"));
    EXPECT_EQ(f.Object("Finger").transform().localPosition(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(f.store.GetInt("gwk_showFinger"), 0);

    f.run->SetUpOnStart();
    // Longer than one sweep, so a hint that had come back would raise the count.
    f.Frames(200);
    EXPECT_FALSE(hint.showFinger);
    EXPECT_EQ(hint.GetCount(), 4);
}

TEST(Finger, AHintStartingAtTheBottomSweepsOncePerFrame) {
    RunFixture f(false);
    // Placed before Begin, so that -300 is the start as well as the end: each frame finishes a
    // sweep and puts the hint back at the bottom.
    f.Object("Finger").transform().SetLocalPosition({0, -300, 0});
    f.Begin();
    Finger& hint = f.Get<Finger>("Finger");
    hint.Show();
    f.Frames(3);
    EXPECT_EQ(hint.GetCount(), 3);
    EXPECT_TRUE(hint.showFinger);
    f.Frames(1);
    EXPECT_EQ(hint.GetCount(), 4);
    EXPECT_FALSE(hint.showFinger);
}

}  // namespace
