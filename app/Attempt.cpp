#include "app/Attempt.h"

#include <nlohmann/json.hpp>

#include "BrickManager.h"
#include "Controls.h"
#include "Menu.h"
#include "PlayerManager.h"
#include "ResourceManager.h"
#include "app/DragStart.h"
#include "app/GameSession.h"
#include "app/WallBricks.h"
#include "app/WallCrash.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Canvas.h"

namespace {
// Far more than any attempt takes: the time-out fails a run 10 s after the launch.
constexpr float kMaxGameSeconds = 40;
// Bricks still falling once the result screen has counted up raise its hits and can still win;
// a wall that never settles (a brick rolling away down the track) is judged after this long.
constexpr float kMaxSettleSeconds = 8;

// Null means the level is stored per stage instead, under a key that StartAttempt builds; that
// covers mode 1 and any number outside 2 to 4.
const char* LevelKey(int mode) {
    switch (mode) {
        case 2:
            return "gwk_currentLvlRandom";
        case 3:
            return "gwk_currentLvlEndless";
        case 4:
            return "gwk_currentLvlDaily";
        default:
            return nullptr;
    }
}

// The dialog alone is not enough: the text and image animations of both the coins and the next
// level must have ended too.
bool Settled(const Graniteworks::PlayerManager& pm) {
    return pm.successDialogShowed && pm.coinsTextAnimationEnded && pm.coinsImageAnimationEnded &&
           pm.nextLvlTextAnimationEnded && pm.nextLvlImageAnimationEnded;
}

const engine::GameObject* FindWall(engine::Scene& scene, int mode, int level) {
    return scene.Find((mode == 4 ? "extralvl" : "lvl") + std::to_string(level));
}

int WallBricks(engine::Scene& scene, int mode, int level) {
    const engine::GameObject* wall = FindWall(scene, mode, level);
    return wall ? CountBricks(*wall) : 0;
}

// Kept apart from the other fields: each report has a line of its own.
void AddCrash(nlohmann::ordered_json& j, const AttemptResult& r) {
    j["toppled"] = r.toppled;
    j["scattered"] = r.scattered;
}

void AddFinish(nlohmann::ordered_json& j, const AttemptResult& r) {
    j["finishAfter"] = r.finishAfter ? nlohmann::ordered_json(*r.finishAfter) : nlohmann::ordered_json();
}

// The screen shows what the level manager counted, late bricks included.
bool ShowsEveryHit(const Graniteworks::PlayerManager& pm, const Graniteworks::BrickManager& bm) {
    return pm.hitLast >= bm.bricksMoved && pm.coinsLast >= bm.score;
}
}  // namespace

// The game types 1 to 4 by name.
constexpr const char* kModeNames[] = {"standard", "random", "endless", "daily"};

int ModeNumber(const std::string& name) {
    for (int i = 0; i < 4; ++i)
        if (name == kModeNames[i]) return i + 1;
    return 0;
}

const char* ModeName(int mode) {
    // The range test guards the array index: 4 reads entry 3, "daily", while 0 and 5 give
    // "unknown".
    return mode >= 1 && mode <= 4 ? kModeNames[mode - 1] : "unknown";
}

std::string StartAttempt(GameSession& session, const AttemptSpec& plan) {
    engine::Scene& scene = session.scene();
    engine::KeyValueStore& store = scene.store();
    engine::GameObject* internal = scene.FindWithTag("Internal");
    auto* bm = internal ? internal->GetComponent<Graniteworks::BrickManager>() : nullptr;
    auto* rm = internal ? internal->GetComponent<Graniteworks::ResourceManager>() : nullptr;
    auto* menu = internal ? internal->GetComponent<Graniteworks::Menu>() : nullptr;
    if (!bm || !rm || !menu) return "the scene has no Internal object with the game's managers";

    // What a player picks on the menu (mode, stage, level, ball), then the play button's own start.
    bm->SetGameType(plan.mode);
    store.SetInt("gwk_currentStage", plan.stage);
    // Stage 2, level 14 of the standard mode stores 14 under "gwk_currentLvlStg2", so each stage
    // keeps its own level.
    if (const char* key = LevelKey(plan.mode))
        store.SetInt(key, plan.level);
    else
        store.SetInt("gwk_currentLvlStg" + std::to_string(plan.stage), plan.level);
    store.SetInt("gwk_currentBall", plan.ball);
    rm->SetUpBall(plan.ball);
    // The level must be in the store by now, because Stored makes the menu take it from there.
    menu->StartAttempt(Graniteworks::Menu::PlayLevel::Stored);

    // Looked for only after the menu's start, since the search depends on which buttons are under
    // the finger at that moment.
    std::optional<engine::Vector2> from = DragStart(scene, plan.dragSide, plan.dragDown);
    if (!from) return "no start point keeps the drag on the screen";
    // A frame count of 0 or less becomes 1.
    session.input().Drag(*from, plan.dragSide, plan.dragDown, std::max(1, plan.dragFrames));
    return "";
}

AttemptResult PlayAttempt(GameSession& session, const AttemptSpec& plan,
                          const std::function<void()>& eachFrame) {
    AttemptResult r;
    r.plan = plan;
    engine::Scene& scene = session.scene();
    const float startTime = scene.time().time();
    r.error = StartAttempt(session, plan);
    if (!r.error.empty()) return r;
    engine::GameObject* internal = scene.FindWithTag("Internal");
    auto& pm = *internal->GetComponent<Graniteworks::PlayerManager>();
    auto& controls = *internal->GetComponent<Graniteworks::Controls>();
    r.bricks = WallBricks(scene, plan.mode, plan.level);
    GuideWatch guide(scene);
    bool launched = false;
    auto& bm = *internal->GetComponent<Graniteworks::BrickManager>();
    const engine::GameObject* wall = FindWall(scene, plan.mode, plan.level);
    std::optional<float> settledAt;
    while (scene.time().time() - startTime < kMaxGameSeconds) {
        session.RunFrames(1);
        ++r.frames;
        guide.AfterFrame();
        if (eachFrame) eachFrame();
        // The release computes the forces and the swing starts in the same frame, so the angles
        // are those of the last frame of the drag.
        if (controls.mouseClicked) {
            r.pull = controls.rotationX;
            r.side = controls.rotationY;
        }
        // No physics step runs between the launch and the end of its frame, so the ball's
        // momentum is then the launch impulse (forceX, 0, -forceZ).
        if (pm.ballDroped && !launched && pm.playerRigidBody) {
            launched = true;
            engine::Vector3 momentum = pm.playerRigidBody->velocity() * pm.playerRigidBody->mass();
            r.forceX = momentum.x;
            r.forceZ = 0.0f - momentum.z;  // never a negative zero in the report
        }
        if (pm.finishCameraActive && !r.finishAfter)
            r.finishAfter = pm.successDialogInitTime - pm.ballDropedInitTime;
        if (pm.failCanvas && pm.failCanvas->enabled()) {
            r.failed = true;
            break;
        }
        if (!Settled(pm)) continue;
        // Counted up: the screen now follows late bricks every frame, until the wall lies still.
        if (!settledAt) settledAt = scene.time().time();
        const bool still = !wall || WallAtRest(*wall);
        if ((still && ShowsEveryHit(pm, bm)) || scene.time().time() - *settledAt > kMaxSettleSeconds) break;
    }
    r.seconds = scene.time().time() - startTime;
    r.guide = guide.check();
    r.target = pm.hitTargetLast;
    r.hits = pm.hitLast;
    r.coins = pm.coinsLast;
    r.maxSpeed = pm.maxSpeed;
    r.won = !r.failed && pm.successDialogShowed && r.hits >= r.target;
    if (wall) {
        const WallCrash crash = JudgeCrash(*wall);
        r.toppled = crash.toppled;
        r.scattered = crash.scattered;
        r.crashedHits = crash.crashedHits;
    }
    pm.SaveStats();
    return r;
}

std::string AttemptResult::ToJson() const {
    nlohmann::ordered_json j;
    j["level"] = plan.level;
    j["stage"] = plan.stage;
    j["mode"] = ModeName(plan.mode);
    j["ball"] = plan.ball;
    j["pull"] = pull;
    j["side"] = side;
    j["forceX"] = forceX;
    j["forceZ"] = forceZ;
    j["bricks"] = bricks;
    j["target"] = target;
    j["hits"] = hits;
    AddCrash(j, *this);
    j["coins"] = coins;
    j["won"] = won;
    j["failed"] = failed;
    j["maxSpeed"] = maxSpeed;
    j["seconds"] = seconds;
    AddFinish(j, *this);
    j["frames"] = frames;
    j["guide"] = GuideCheckJson(guide);
    if (!error.empty()) j["error"] = error;
    return j.dump();
}
