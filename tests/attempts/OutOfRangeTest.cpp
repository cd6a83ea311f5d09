// Stored values outside every table (a hand-edited or damaged save) must never crash a run or
// read past a table; the log names what was out of range.
#include <gtest/gtest.h>

#include "app/Attempt.h"
#include "app/GameSession.h"
#include "engine/storage/KeyValueStore.h"
#include "support/InMemoryOptions.h"

TEST(OutOfRange, StoredLevelsBallsAndStagesOutsideTheTablesStartAndRun) {
    struct Case {
        const char* key;
        int value;
    };
    const Case cases[] = {
        {"gwk_currentLvlStg1", 0},  {"gwk_currentLvlStg1", -5}, {"gwk_currentBall", 0},
        {"gwk_currentBall", 42},    {"gwk_currentStage", 0},    {"gwk_currentStage", 9},
        {"gwk_currentLvlDaily", 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + std::to_string(c.value));
        GameSession session(InMemoryOptions(), false);
        session.Load();
        session.store().SetInt("gwk_firstTime", 1);
        session.store().SetInt(c.key, c.value);
        session.Begin();
        // The attempt as the stored progress has it: the run writes back what it was given.
        AttemptSpec plan;
        plan.stage = session.store().GetInt("gwk_currentStage");
        plan.level = session.store().GetInt("gwk_currentLvlStg1");
        plan.ball = session.store().GetInt("gwk_currentBall");
        plan.mode = std::string(c.key) == "gwk_currentLvlDaily" ? 4 : session.store().GetInt("gwk_gameType");
        if (plan.mode == 4) plan.level = c.value;
        PlayAttempt(session, plan);
        session.RunFrames(30);
        bool named = false;
        for (const auto& line : session.log().lines())
            named |= line.level == engine::LogLevel::Error &&
                     line.text.find(std::to_string(c.value)) != std::string::npos;
        EXPECT_TRUE(named);
    }
}

TEST(OutOfRange, ALevelAboveTheCountIsLoweredAtStartAndPlays) {
    SessionOptions o;
    o.dataDir = ":memory:";
    GameSession session(o, false);
    session.Load();
    session.store().SetInt("gwk_firstTime", 1);
    session.store().SetInt("gwk_currentLvlStg1", 101);
    session.Begin();
    EXPECT_EQ(session.store().GetInt("gwk_currentLvlStg1"), 100);
    AttemptSpec plan;
    plan.level = 100;
    EXPECT_TRUE(PlayAttempt(session, plan).error.empty());
}
