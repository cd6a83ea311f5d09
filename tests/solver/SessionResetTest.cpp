// A session reset between attempts starts each one where a freshly loaded session does: the same
// result line and the same screen and store afterwards, whatever wall, stage, ball or mode the
// attempt before it played.
#include <gtest/gtest.h>

#include "app/Attempt.h"
#include "app/GameSession.h"
#include "app/ScreenReport.h"
#include "support/InMemoryOptions.h"

namespace {
// Each attempt follows one on another wall, stage, ball or mode: wins, misses, a daily wall, a
// throw that is too strong, and two attempts in a row on the same wall.
const AttemptSpec kSequence[] = {
    {.mode = 1, .stage = 1, .level = 1, .ball = 1, .dragDown = 0, .dragSide = 0},
    {.mode = 1, .stage = 2, .level = 55, .ball = 3, .dragDown = 630, .dragSide = 38},
    {.mode = 4, .stage = 1, .level = 3, .ball = 1, .dragDown = 270, .dragSide = 38},
    {.mode = 1, .stage = 3, .level = 88, .ball = 9, .dragDown = 540, .dragSide = -38},
    {.mode = 2, .stage = 1, .level = 7, .ball = 2, .dragDown = 540, .dragSide = -38},
    {.mode = 1, .stage = 1, .level = 13, .ball = 1, .dragDown = 720, .dragSide = 0},
    {.mode = 1, .stage = 1, .level = 13, .ball = 1, .dragDown = 540, .dragSide = 38},
    {.mode = 1, .stage = 1, .level = 13, .ball = 1, .dragDown = 540, .dragSide = 38},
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

// Also for a session that builds its scenes from another's load, as each of the solver's threads
// does from the one load they share.
TEST(SessionReset, EachAttemptOfAResetSessionPlaysAsOnAFreshOne) {
    SessionOptions options = InMemoryOptions();
    options.seed = 11;
    options.date = engine::Date{2026, 12, 25};
    GameSession reused(options, false);
    reused.Load();
    GameSession sharing(options, reused);
    bool first = true;
    for (const AttemptSpec& plan : kSequence) {
        if (!first) {
            reused.Reset();
            sharing.Reset();
        }
        first = false;
        GameSession fresh(options, false);
        const Played expected = PlayOn(fresh, plan);
        for (GameSession* session : {&reused, &sharing}) {
            const Played got = PlayOn(*session, plan);
            const std::string where =
                std::string(session == &reused ? "after a reset, " : "sharing a load, ") + expected.line;
            EXPECT_EQ(got.menu, expected.menu) << where;
            EXPECT_EQ(got.line, expected.line) << where;
            EXPECT_EQ(got.after, expected.after) << where;
        }
    }
}
