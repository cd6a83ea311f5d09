// A shot is a shot: one drag gives one result whether the attempt began at the play button or
// through `run` (and so `solve`), and however long the player waited between the button and the
// drag. The drag is one that wins through `run`, found on today's wall, so the walls may change.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>

#include "BrickManager.h"
#include "Controls.h"
#include "app/Attempt.h"
#include "app/ScreenReport.h"
#include "app/Solver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "sessions/Player.h"
#include "support/Program.h"

namespace sessions {
namespace {

constexpr int kLevel = 7;

AttemptResult PlayThroughRun(float down, float side) {
    GameSession game(PlayerOptions(), false);
    game.Begin();
    AttemptSpec plan;
    plan.level = kLevel;
    plan.dragDown = down;
    plan.dragSide = side;
    return PlayAttempt(game, plan);
}

std::optional<AttemptResult> WinningRun() {
    for (auto [down, side] : GridDrags(SolveRequest{}.grid))
        if (AttemptResult r = PlayThroughRun(down, side); r.won) return r;
    return std::nullopt;
}

std::string Shot(const AttemptResult& run, double wait) {
    std::ostringstream script;
    script << "tap ButtonPlay\nwait " << wait << "\ndrag " << run.plan.dragSide << ' ' << run.plan.dragDown
           << "\nwait 12\n";
    return script.str();
}

// The result screen once its counters have settled: the hits and the coins of the run.
std::pair<std::string, std::string> Counted(const Screen& result) {
    EXPECT_TRUE(result.CanvasOn("CanvasSuccess"));
    return {result.Text("TextSliderActual"), result.Text("CoinsTextLastActual")};
}

TEST(Shots, OneDragGivesOneResultAtTheButtonAfterAnyWaitAndThroughRun) {
    std::optional<AttemptResult> run = WinningRun();
    ASSERT_TRUE(run) << "no drag of the solver's grid wins level " << kLevel;
    const std::pair<std::string, std::string> expected{std::to_string(run->hits), std::to_string(run->coins)};
    EXPECT_EQ(PlayThroughRun(run->plan.dragDown, run->plan.dragSide).hits, run->hits) << "run repeats itself";

    for (double wait : {0.0, 0.1, 0.5, 1.0, 2.0, 3.5}) {
        // A player who picks the level on the map ...
        Player picking;
        picking.store().SetInt("gwk_maxLvlStg1", 100);
        picking.Play("tap MapButton\ntap ButtonLvl" + std::to_string(kLevel) + "\ntap BackLevelsButton");
        EXPECT_EQ(Counted(picking.Play(Shot(*run, wait))), expected) << "picked on the map, waited " << wait;

        // ... and one who comes back to the game with it current, so that the start-up itself has
        // placed the wall that the button plays.
        TempDir folder;
        SessionOptions saved = PlayerOptions();
        saved.dataDir = folder.path();
        {
            Player before(saved);
            before.store().SetInt("gwk_maxLvlStg1", 100);
            before.store().SetInt("gwk_currentLvlStg1", kLevel);
        }
        Player back(saved);
        EXPECT_EQ(Counted(back.Play(Shot(*run, wait))), expected) << "current at start-up, waited " << wait;
    }
}

// What an attempt starts from: the camera and the wall it shows, where the ball rests, whether the
// aim is on, and the stored mode, level, ball and counters.
nlohmann::json AttemptState(GameSession& game) {
    nlohmann::json screen = nlohmann::json::parse(ScreenReport(game.scene()));
    nlohmann::json state = {{"camera", screen["camera"]}, {"wall", screen["wall"]}};
    for (const char* key : {"gwk_gameType", "gwk_currentStage", "gwk_currentLvlStg1", "gwk_currentBall",
                            "gwk_endlessPlayClicks", "gwk_playClicked"})
        state[key] = game.store().GetInt(key);
    engine::Scene& scene = game.scene();
    engine::GameObject* internal = scene.FindWithTag("Internal");
    const auto* controls = internal->GetComponent<Graniteworks::Controls>();
    const auto* bricks = internal->GetComponent<Graniteworks::BrickManager>();
    state["isPlaying"] = controls->isPlaying;
    state["bricksMoved"] = bricks->bricksMoved;
    const engine::Vector3 ball = scene.FindWithTag("Player")->transform().position();
    state["ball"] = {ball.x, ball.y, ball.z};
    return state;
}

TEST(Shots, ThePlayButtonAndRunSetUpTheSameAttempt) {
    Player player;
    player.Play("tap ButtonPlay");

    GameSession game(PlayerOptions(), false);
    game.Begin();
    AttemptSpec plan;  // level 1, ball 1, the standard mode: a fresh player's first play
    ASSERT_EQ(StartAttempt(game, plan), "");
    EXPECT_EQ(AttemptState(game), AttemptState(player.game()));
}

}  // namespace
}  // namespace sessions
