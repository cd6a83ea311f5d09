// A session reset between attempts starts each one where a freshly loaded session does: the same
// result line and the same screen and store afterwards, whatever wall, stage, ball or mode the
// attempt before it played.
#include <gtest/gtest.h>

#include "app/Attempt.h"
#include "app/GameSession.h"
#include "app/ScreenReport.h"
#include "support/InMemoryOptions.h"

namespace {
AttemptSpec Plan(int mode, int stage, int level, int ball, float down, float side) {
    AttemptSpec plan;
    plan.mode = mode;
    plan.stage = stage;
    plan.level = level;
    plan.ball = ball;
    plan.dragDown = down;
    plan.dragSide = side;
    return plan;
}

// Each attempt follows one on another wall, stage, ball or mode: wins, misses, a daily wall, a
// throw that is too strong, and two attempts in a row on the same wall.
const AttemptSpec kSequence[] = {
    Plan(1, 1, 1, 1, 0, 0),      Plan(1, 2, 55, 3, 630, 38), Plan(4, 1, 3, 1, 270, 38),
    Plan(1, 3, 88, 9, 540, -38), Plan(2, 1, 7, 2, 540, -38), Plan(1, 1, 13, 1, 720, 0),
    Plan(1, 1, 13, 1, 540, 38),  Plan(1, 1, 13, 1, 540, 38),
};

struct Played {
    std::string line, menu, after;
};

Played PlayOn(GameSession& session, const AttemptSpec& plan) {
    session.Begin();
    Played p;
    p.menu = ScreenReport(session.scene());
    p.line = PlayAttempt(session, plan).ToJson();
    p.after = ScreenReport(session.scene());
    return p;
}
}  // namespace

TEST(SessionReset, EachAttemptOfAResetSessionPlaysAsOnAFreshOne) {
    SessionOptions options = InMemoryOptions();
    options.seed = 11;
    options.date = engine::Date{2026, 12, 25};
    GameSession reused(options, false);
    bool first = true;
    for (const AttemptSpec& plan : kSequence) {
        if (!first) reused.Reset();
        first = false;
        GameSession fresh(options, false);
        const Played expected = PlayOn(fresh, plan);
        const Played got = PlayOn(reused, plan);
        const std::string where = "after a reset, " + expected.line;
        EXPECT_EQ(got.menu, expected.menu) << where;
        EXPECT_EQ(got.line, expected.line) << where;
        EXPECT_EQ(got.after, expected.after) << where;
    }
}
