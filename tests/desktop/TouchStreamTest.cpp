/*
 * Feeds pointer events to a TouchStream and reads back, one NextFrame at a time, the single touch
 * the game would see. The stream keeps state between calls, so each NextFrame moves the touch on
 * and the order of events and frames matters. The last test checks ViewportFit, which maps between
 * the window and the picture.
 */
#include <gtest/gtest.h>

#include "engine/platform/desktop/TouchStream.h"
#include "engine/platform/desktop/ViewportFit.h"

using namespace engine;

namespace {
constexpr auto kMouse = PointerSource::Mouse;
constexpr auto kFinger = PointerSource::Finger;

// A missing touch is recorded as a failure here, so the Canceled returned in its place cannot let
// a test pass.
TouchPhase PhaseOf(const std::optional<Touch>& t) {
    EXPECT_TRUE(t.has_value());
    return t ? t->phase : TouchPhase::Canceled;
}
}  // namespace

TEST(TouchStream, AQuickClickWithinOneFrameStillBeginsAndEnds) {
    TouchStream s;
    s.Down(kMouse, 0, {100, 200});
    // Both events come before the first NextFrame, so the stream has to spread them over two
    // frames.
    s.Up(kMouse, 0, {100, 200});
    EXPECT_EQ(PhaseOf(s.NextFrame()), TouchPhase::Began);
    std::optional<Touch> end = s.NextFrame();
    EXPECT_EQ(PhaseOf(end), TouchPhase::Ended);
    EXPECT_EQ(end->position, (Vector2{100, 200}));
    EXPECT_FALSE(s.NextFrame());
}

TEST(TouchStream, DragReportsMovesWithTheirDeltaThenStandsStill) {
    TouchStream s;
    s.Down(kFinger, 7, {10, 10});
    EXPECT_EQ(PhaseOf(s.NextFrame()), TouchPhase::Began);
    s.Move(kFinger, 7, {15, 30});
    std::optional<Touch> moved = s.NextFrame();
    EXPECT_EQ(PhaseOf(moved), TouchPhase::Moved);
    // From (10, 10) to (15, 30) is a delta of (5, 20).
    EXPECT_EQ(moved->deltaPosition, (Vector2{5, 20}));
    EXPECT_EQ(PhaseOf(s.NextFrame()), TouchPhase::Stationary);
    // The release carries a place of its own, 5 to the right of the last move, and that step must
    // show in the final delta.
    s.Up(kFinger, 7, {20, 30});
    std::optional<Touch> end = s.NextFrame();
    EXPECT_EQ(PhaseOf(end), TouchPhase::Ended);
    EXPECT_EQ(end->deltaPosition, (Vector2{5, 0}));
}

TEST(TouchStream, TheFirstDeviceDownOwnsTouchZeroSoNothingFiresTwice) {
    TouchStream s;
    s.Down(kMouse, 0, {1, 1});
    s.Down(kFinger, 3, {500, 500});  // the other device and a second finger are ignored
    s.Move(kFinger, 3, {600, 600});
    EXPECT_EQ(s.NextFrame()->position, (Vector2{1, 1}));
    // The finger does not own the touch, so lifting it must not end the mouse's.
    s.Up(kFinger, 3, {600, 600});
    EXPECT_EQ(PhaseOf(s.NextFrame()), TouchPhase::Stationary);
    s.Up(kMouse, 0, {2, 2});
    EXPECT_EQ(PhaseOf(s.NextFrame()), TouchPhase::Ended);
    s.Down(kFinger, 3, {50, 60});  // free again: the finger now owns it
    std::optional<Touch> next = s.NextFrame();
    EXPECT_EQ(PhaseOf(next), TouchPhase::Began);
    EXPECT_EQ(next->position, (Vector2{50, 60}));
}

TEST(TouchStream, CancelEndsAHeldTouchAndDropsOneTheGameNeverSaw) {
    TouchStream s;
    s.Down(kMouse, 0, {1, 1});
    // This frame shows the game the touch's beginning, so the cancel after it must be reported
    // too; below, no frame comes between.
    s.NextFrame();
    s.Cancel();
    EXPECT_EQ(PhaseOf(s.NextFrame()), TouchPhase::Canceled);
    EXPECT_FALSE(s.held());

    s.Down(kMouse, 0, {1, 1});
    s.Cancel();
    EXPECT_FALSE(s.NextFrame());
    EXPECT_FALSE(s.held());
}

TEST(ViewportFit, LetterboxesAndMapsBothWays) {
    // A 1280 x 720 picture in a 1000 x 1000 window: 1000 wide, bars above and below.
    ViewportFit fit = ViewportFit::Of(1280, 720, 1000, 1000);
    EXPECT_FLOAT_EQ(fit.scale, 1000.0f / 1280);
    EXPECT_FLOAT_EQ(fit.offset.x, 0);
    // The scale is 0.78125, so the picture is 562.5 high and each bar is 218.75.
    EXPECT_FLOAT_EQ(fit.offset.y, (1000 - 720 * fit.scale) / 2);
    Vector2 p = fit.ToPicture(fit.ToWindow({640, 360}));
    EXPECT_NEAR(p.x, 640, 1e-3);
    EXPECT_NEAR(p.y, 360, 1e-3);
    // An empty picture has no ratio to fit, and the scale falls back to 1.
    EXPECT_EQ(ViewportFit::Of(0, 720, 100, 100).scale, 1);
}
