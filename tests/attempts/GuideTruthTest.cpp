// The aim guide tells the truth on the shipped scene: over a grid of drags on every stage and on
// walls from the first to the last, the guide's word at the release of where the ball's centre
// crosses the wall's front is where it does. A subset of the grid that bench_AimGuideTruth plays
// whole.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ResourceManager.h"
#include "app/GameSession.h"
#include "app/GuideGrid.h"
#include "support/InMemoryOptions.h"
#include "support/Program.h"

namespace {

TEST(GuideTruth, OverAGridOfDragsTheBallMeetsTheWallsFrontWhereTheGuideSaid) {
    GuideGridRequest request;
    request.session = InMemoryOptions();
    {
        GameSession probe(request.session, false);
        probe.Begin();
        auto* counts = probe.scene().FindWithTag("Internal")->GetComponent<Graniteworks::ResourceManager>();
        for (int s = 1; s <= counts->maxStgCount; ++s) request.stages.push_back(s);
        request.levels = {1, (counts->maxLvlCount + 1) / 2, counts->maxLvlCount};
    }
    request.pulls = Spread(0, 720, 3);
    request.sides = Spread(-150, 150, 3);
    request.jobs = 2;
    const GuideGridResult r = CheckGuideGrid(request);
    ASSERT_TRUE(r.error.empty()) << r.error;
    EXPECT_EQ(r.attempts, 81);
    EXPECT_GT(r.reached, r.attempts / 2) << "most drags of the grid reach the wall";
    EXPECT_EQ(r.unforeseen, 0) << "the guide never says a ball that gets there will not";
    EXPECT_EQ(r.phantoms, 0) << "nor that one which does not will";
    EXPECT_LE(r.worstError, request.allowed) << r.worst.ToJson();
}

TEST(GuideTruth, RunReportsTheGuidesWordAndTheBallsCrossing) {
    ProgramResult run = RunProgram({"run", "--level", "1", "--drag", "400", "--side", "-90"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const nlohmann::json guide = nlohmann::json::parse(run.out)["guide"];
    ASSERT_TRUE(guide["predicted"].is_number()) << run.out;
    ASSERT_TRUE(guide["actual"].is_number()) << run.out;
    EXPECT_NEAR(guide["predicted"].get<double>(), guide["actual"].get<double>(), 0.25);
    // A drag to the left sends the ball to the right of the screen: towards -z.
    EXPECT_LT(guide["actual"].get<double>(), -0.5) << run.out;
}

}  // namespace
