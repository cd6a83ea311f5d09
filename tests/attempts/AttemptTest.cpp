// Whole attempts on the shipped scene, headless, through the real input path.
#include <gtest/gtest.h>

#include "BrickManager.h"
#include "Controls.h"
#include "PlayerManager.h"
#include "app/Attempt.h"
#include "app/GameSession.h"
#include "engine/core/Audio.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/InMemoryOptions.h"

namespace {
// Each instance begins its own session, with nothing stored by another game, so a test can compare
// stored totals directly with one attempt's result.
struct ShippedGame {
    explicit ShippedGame(std::uint64_t seed = 7, float fps = 60) : session(Options(seed, fps), false) {
        session.Begin();
    }
    // Static, so it can build the options before session exists. The date is pinned because the
    // daily challenge writes it to the store, where a test compares it.
    static SessionOptions Options(std::uint64_t seed, float fps) {
        SessionOptions o = InMemoryOptions();
        o.fps = fps;
        o.seed = seed;
        o.date = engine::Date{2026, 12, 23};
        return o;
    }
    engine::KeyValueStore& store() { return session.store(); }
    Graniteworks::PlayerManager& pm() {
        return *session.scene().FindWithTag("Internal")->GetComponent<Graniteworks::PlayerManager>();
    }
    Graniteworks::BrickManager& bm() {
        return *session.scene().FindWithTag("Internal")->GetComponent<Graniteworks::BrickManager>();
    }
    // A canvas that can't be found counts as not shown, but an object found under the name must
    // carry a Canvas.
    bool Shown(const std::string& canvas) {
        engine::GameObject* o = session.scene().Find(canvas);
        return o && o->GetComponent<engine::Canvas>()->enabled();
    }
    AttemptResult Play(AttemptSpec plan) { return PlayAttempt(session, plan); }
    GameSession session;
};

AttemptSpec Level(int level, float drag = 270, float side = 0) {
    AttemptSpec s;
    s.level = level;
    s.dragDown = drag;
    s.dragSide = side;
    return s;
}
}  // namespace

TEST(Attempt, AJudgedPullWinsLevelOneAndTheCoinsReachThePurse) {
    ShippedGame game;
    AttemptResult r = game.Play(Level(1));
    ASSERT_TRUE(r.error.empty()) << r.error;
    EXPECT_TRUE(r.won) << r.ToJson();
    EXPECT_FALSE(r.failed);
    EXPECT_GE(r.hits, r.target);
    EXPECT_EQ(r.coins, r.hits * 11);
    EXPECT_EQ(game.store().GetInt("gwk_maxLvlStg1"), 2);
    EXPECT_EQ(game.store().GetInt("gwk_currentCoins"), r.coins);
    EXPECT_EQ(game.store().GetInt("gwk_CoinsAllTime"), r.coins);
    EXPECT_EQ(game.store().GetInt("gwk_hitCountBest"), r.hits);
    EXPECT_GT(r.maxSpeed, 0);
    EXPECT_TRUE(game.Shown("CanvasSuccess"));
    EXPECT_NEAR(r.pull, 270 * 1.4f / 60, 0.01f);
    EXPECT_NEAR(r.forceX, r.pull * 2, 0.01f);
}

TEST(Attempt, TheSameInputsAndSeedGiveTheSameResult) {
    // Two separate games, since a second attempt in one game would start from the progress the
    // first stored.
    ShippedGame a(11), b(11);
    EXPECT_EQ(a.Play(Level(5, 500, 40)).ToJson(), b.Play(Level(5, 500, 40)).ToJson());
}

TEST(Attempt, AWeakPullOnABigWallLosesBelowTheTargetAndUnlocksNothing) {
    ShippedGame game;
    AttemptResult r = game.Play(Level(55, 0));  // a tap: force 20 into the widest wall
    ASSERT_TRUE(r.error.empty()) << r.error;
    EXPECT_FALSE(r.won) << r.ToJson();
    EXPECT_LT(r.hits, r.target);
    EXPECT_EQ(game.store().GetInt("gwk_maxLvlStg1"), 1);
    // A lost attempt still pays for its hits, though the next level stays locked.
    EXPECT_EQ(game.store().GetInt("gwk_currentCoins"), r.coins);
}

// By the pull formula of the first test, 700 * 1.4 / 10 gives 98, against 14 for the pull there.
// Unlike a loss below the target, this failure leaves the purse empty.
TEST(Attempt, ALaunchFarTooStrongLeavesThePlayAreaAndFails) {
    ShippedGame game(7, 10);  // at 10 frames per second a full stroke pulls 100 degrees
    AttemptSpec plan = Level(1, 700);
    plan.dragFrames = 5;
    AttemptResult r = game.Play(plan);
    EXPECT_TRUE(r.failed) << r.ToJson();
    EXPECT_TRUE(game.Shown("CanvasFail"));
    EXPECT_EQ(game.session.scene().Find("FailText")->GetComponent<engine::Text>()->text, "TOO STRONG!");
    EXPECT_EQ(game.store().GetInt("gwk_currentCoins"), 0);
}

TEST(Attempt, AFlightHeldStillPastTenSecondsTimesOut) {
    ShippedGame game;
    auto& controls = *game.session.scene().FindWithTag("Internal")->GetComponent<Graniteworks::Controls>();
    // The level is set up by hand instead of through Play, which returns a finished result and
    // leaves no moment to take hold of the ball in flight.
    game.pm().SetUpOnStart();
    game.bm().PrepareCurrentLevel();
    game.bm().UnfreezeLvl();
    controls.isPlaying = true;
    game.session.input().Tap({640, 500});
    while (!game.pm().ballDroped) game.session.RunFrames(1);
    // The ball hangs where it is; a pause would stop the flight's clock, so its body is held.
    game.pm().playerRigidBody->SetConstraints(engine::RigidbodyConstraints::FreezeAll);
    // At 60 frames per second, 599 frames last 9.98 seconds, just short of the limit; three more
    // make 602, or 10.03 seconds.
    game.session.RunFrames(599);
    EXPECT_FALSE(game.Shown("CanvasFail"));
    game.session.RunFrames(3);
    EXPECT_TRUE(game.Shown("CanvasFail"));
}

TEST(Attempt, TheDailyChallengePaysTwentyAHitAndReturnsToTheStandardMode) {
    ShippedGame game;
    // A tap aimed into the middle of the wall: every brick it moves has moved when the result shows.
    AttemptSpec plan = Level(1, 0, 38);
    plan.mode = 4;
    AttemptResult r = game.Play(plan);
    ASSERT_TRUE(r.error.empty()) << r.error;
    EXPECT_EQ(r.coins, r.hits * 20);
    EXPECT_EQ(r.target, 25);
    // The attempt ran in mode 4, yet the store is back at 1 once it's over.
    EXPECT_EQ(game.store().GetInt("gwk_gameType"), 1);
    EXPECT_EQ(game.store().GetInt("gwk_lvlExtraUsed"), 2);
    EXPECT_EQ(game.store().GetInt("gwk_lvlExtraUsedDate"), 20261223);
    EXPECT_EQ(game.store().GetInt("gwk_currentLvlDaily"), 2);
}

TEST(Attempt, TheSixteenthEndlessLevelPaysTheBonus) {
    ShippedGame game;
    // Fifteen plays are already counted, so this attempt becomes the sixteenth.
    game.store().SetInt("gwk_endlessPlayClicks", 15);
    game.store().SetInt("gwk_currentStageEndless", 3);
    AttemptSpec plan = Level(60);
    plan.mode = 3;
    AttemptResult r = game.Play(plan);
    ASSERT_TRUE(r.error.empty()) << r.error;
    EXPECT_EQ(game.store().GetInt("gwk_endlessPlayClicks"), 16);
    EXPECT_GE(r.coins, 1000) << r.ToJson();
}

TEST(Attempt, ThreeReplaysOfALevelOfferTheSkip) {
    ShippedGame game;
    game.store().SetInt("gwk_maxLvlStg1", 30);
    // One first run and three replays, so the counter has to reach at least three.
    for (int i = 0; i < 4; ++i) game.Play(Level(30, 0));
    EXPECT_GE(game.store().GetInt("gwk_restartCounter"), 3);
    auto& controls = *game.session.scene().FindWithTag("Internal")->GetComponent<Graniteworks::Controls>();
    EXPECT_TRUE(controls.skipLvlDialog);
    EXPECT_TRUE(game.pm().skipShowed);
}

TEST(Attempt, LateBricksAfterTheCountsCaughtUpStillCount) {
    ShippedGame game;
    AttemptResult r = game.Play(Level(2, 300));
    ASSERT_TRUE(r.error.empty());
    int before = game.pm().hitLast;
    // Reports a brick straight to the manager, without physics. The count catches up as frames
    // run, so one has to pass before the checks.
    game.bm().NotifyBrick();  // one more brick falls after the screen settled
    game.session.RunFrames(1);
    EXPECT_EQ(game.pm().hitLast, before + 1);
    EXPECT_EQ(game.pm().coinsLast, game.bm().score);
}

// What the tools say is what the player finally sees: the screen, played on long after the attempt
// ended, shows the same hits, its bar is green just when the attempt won, and only a win unlocked
// the next level. Among these drags are walls whose bricks go on falling after the counts caught up.
TEST(Attempt, TheVerdictIsTheResultScreensFinalState) {
    const AttemptSpec plans[] = {Level(62, 600, 75), Level(1), Level(2, 300), Level(30, 450, -40),
                                 Level(7, 540, 40)};
    for (const AttemptSpec& plan : plans) {
        ShippedGame game;
        game.store().SetInt("gwk_maxLvlStg1", plan.level);
        const AttemptResult r = game.Play(plan);
        ASSERT_TRUE(r.error.empty()) << r.error;
        game.session.RunFrames(1200);  // ten seconds of the finish's slow motion
        auto& pm = game.pm();
        EXPECT_EQ(pm.hitLast, r.hits) << r.ToJson();
        EXPECT_EQ(game.bm().bricksMoved, r.hits) << r.ToJson();
        EXPECT_EQ(pm.nextLvlTextLastActual->text, std::to_string(r.hits)) << r.ToJson();
        EXPECT_EQ(pm.fillSliderActualImage->color == pm.greenColor, r.won) << r.ToJson();
        EXPECT_EQ(game.store().GetInt("gwk_maxLvlStg1"), plan.level + (r.won ? 1 : 0)) << r.ToJson();
    }
}

TEST(Attempt, TheReportSaysWhenTheBallReachedTheFinishAndHowTheWallCameDown) {
    ShippedGame game;
    const AttemptResult won = game.Play(Level(1, 0));  // a tap wins the first wall
    ASSERT_TRUE(won.finishAfter) << won.ToJson();
    // No dead time: the ball is at the wall within two and a half seconds of the release.
    EXPECT_GT(*won.finishAfter, 0.0f) << won.ToJson();
    EXPECT_LE(*won.finishAfter, 2.5f) << won.ToJson();
    EXPECT_LT(*won.finishAfter, won.seconds) << won.ToJson();
    EXPECT_LE(won.crashedHits, won.hits);
    EXPECT_LE(won.toppled, won.bricks);
    EXPECT_LE(won.scattered, won.bricks);
    const auto json = nlohmann::json::parse(won.ToJson());
    EXPECT_EQ(json["toppled"], won.toppled);
    EXPECT_EQ(json["scattered"], won.scattered);
    EXPECT_NEAR(json["finishAfter"].get<float>(), *won.finishAfter, 1e-6);

    ShippedGame tooStrong(7, 10);
    AttemptSpec plan = Level(1, 700);
    plan.dragFrames = 5;
    const AttemptResult failed = tooStrong.Play(plan);
    ASSERT_TRUE(failed.failed);
    EXPECT_TRUE(nlohmann::json::parse(failed.ToJson())["finishAfter"].is_null()) << failed.ToJson();
}

TEST(Attempt, TheCrashIsHeardBlowByBlowBesideTheOneBrickSound) {
    ShippedGame game;
    const AttemptResult r = game.Play(Level(1, 0));
    ASSERT_GT(r.hits, 0) << r.ToJson();
    int clacks = 0, brickSounds = 0;
    for (const engine::PlayedSound& s : game.session.scene().audio().played()) {
        clacks += s.clip == "brickClack";
        brickSounds += s.clip == "bricksHit";
    }
    EXPECT_GT(clacks, r.hits / 2) << r.ToJson();
    EXPECT_EQ(brickSounds, 1);
}
