// The run manager from the release of the catapult to the result: the launch, the speed measured on
// every physics step, the cameras through the flight, the slow finish, failure and the pause.
#include "BrickManager.h"
#include "Controls.h"
#include "Menu.h"
#include "PlayerManager.h"
#include "engine/core/Lookup.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/services/Analytics.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Canvas.h"
#include "engine/world/Camera.h"
#include "engine/world/ParticleSystem.h"

namespace Graniteworks {

namespace {
const char* kWho = "PlayerManager";
constexpr int kBurningBall = 8;
constexpr float kOrbitDegreesPerSecond = 20;
// Below this speed the follow camera does not shake at all.
constexpr float kFollowShakeSpeed = 10;
constexpr float kNormalFixedStep = 0.02f;
}  // namespace

void PlayerManager::DropBall(float forceX, float forceZ) {
    // A second call would add another impulse in mid-flight and move the start of the time-out.
    if (ballDroped) return;
    engine::Scene& s = scene();
    engine::KeyValueStore& store = s.store();
    ballDropedInitTime = s.time().time();
    if (GameType() == GameTypes::kStandard && store.GetInt("gwk_funnel_v1_43") == 1 && currentStg == 1)
        if (engine::AnalyticsReporter* analytics = Analytics()) analytics->LevelStart(currentLvl);
    PlayRunSound();
    if (bloodParticleSys) bloodParticleSys->Play();
    ballDroped = true;
    if (playerRigidBody) {
        // The ball has been held frozen in the bucket, so the constraints come off before the
        // impulse is applied.
        playerRigidBody->SetConstraints(engine::RigidbodyConstraints::None);
        playerRigidBody->AddForce({forceX, 0, forceZ}, engine::ForceMode::Impulse);
    }
    // From the launch on, the flight depends on the drag alone: not on how long the player waited,
    // nor on what the world went through before.
    s.physics().Restart();
    // Update counts initCameraDelay from here, so the aiming camera stays on for another 0.6
    // seconds after the launch before the follow camera takes over.
    initCameraTimeInit = s.time().time();
    if (store.GetInt("gwk_currentBall") == kBurningBall)
        if (auto* fire =
                engine::RequireNamed<engine::ParticleSystem>(s, "FireParticle", "ParticleSystem", kWho))
            fire->Play();
}

// Speed is distance covered per physics step, not the body's own velocity: 0.4 units in a step of
// 0.02 seconds gives 20. dispSpeedLast keeps the peak, which ActivateFinishCamera turns into the
// run's top speed. Pausing or finishing clears accelerationIsActive and so stops the measuring.
void PlayerManager::FixedUpdate() {
    if (!accelerationIsActive || !player) return;
    engine::Vector3 position = player->transform().position();
    dispSpeed = engine::Vector3::Distance(position, lastPosition) / scene().time().fixedDeltaTime();
    if (dispSpeed > dispSpeedLast) dispSpeedLast = dispSpeed;
    lastPosition = position;
}

void PlayerManager::Update() {
    float now = scene().time().time();
    if (finishCameraActive) {
        if (now - successDialogInitTime > successDialogDelay && !successDialogShowed) {
            // Set before the call, so that the result screen is opened once and the counters below
            // start in this same frame.
            successDialogShowed = true;
            OnSuccess();
        }
    } else if (mainCameraActive) {
        FollowBall();
    } else if (now - initCameraTimeInit > initCameraDelay && ballDroped) {
        ActivateMainCamera();
        mainCameraActive = true;
    }
    // Repeats every frame while it holds; showing the fail screen again changes nothing.
    if (ballDroped && !paused && (CheckBallBoundaries() || now - ballDropedInitTime > ballDropedTime) &&
        !finishCameraActive)
        OnFail();
    if (bloodPart && player) bloodPart->SetPosition(player->transform().position());
    if (successDialogShowed) AdvanceResultCounters();
}

void PlayerManager::FollowBall() {
    if (!mainCamera || !player) return;
    engine::Vector3 target = player->transform().position() + mainCameraOffset;
    // The shake grows with speed: at 50 the camera strays at most 0.05 units from its place behind
    // the ball.
    if (dispSpeed > kFollowShakeSpeed)
        target += scene().random().insideUnitSphere() * (shakeAmount * dispSpeed);
    mainCamera->transform().SetPosition(target);
}

void PlayerManager::LateUpdate() {
    if (!finishCameraActive || !finishCamera || !finCamObject) return;
    // Keeps the camera's offset from the orbit point even when that point moves.
    engine::Transform& camera = finishCamera->transform();
    engine::Vector3 centre = finCamObject->transform().position();
    camera.SetPosition(centre + relativeDistance);
    camera.RotateAround(centre, engine::Vector3::up(), kOrbitDegreesPerSecond * scene().time().deltaTime());
    // The turned offset is kept for the next frame. Without this the camera would start again from
    // the same angle each time and never get round the orbit.
    relativeDistance = camera.position() - centre;
}

void PlayerManager::ActivateMainCamera() {
    EnableOnlyCamera(mainCamera, "mainCamera");
    SetNamedCanvasShown(scene(), "CanvasGameplay", false, kWho);
    SetNamedCanvasShown(scene(), "CanvasChoose", false, kWho);
}

void PlayerManager::ActivateFinishCamera() {
    // The finish camera is optional. Where the scene has none, the flag alone tells that the
    // finish has begun.
    bool alreadyFinishing = finishCamera ? finishCamera->enabled() : finishCameraActive;
    if (alreadyFinishing) return;
    if (!maxSpeedReached) {
        maxSpeedReached = true;
        // The cast drops the fraction, so a peak of 47.9 is kept as 47.
        maxSpeed = static_cast<int>(dispSpeedLast);
    }
    if (finishCamera) EnableOnlyCamera(finishCamera, "finishCamera");
    finishCameraActive = true;
    EnableSlowMotion();
    accelerationIsActive = false;
    // Update opens the result screen successDialogDelay after this moment, which leaves the bricks
    // time to fall.
    successDialogInitTime = scene().time().time();
    if (bloodParticleSys) bloodParticleSys->Stop();
}

void PlayerManager::EnableSlowMotion() {
    engine::Time& time = scene().time();
    time.SetTimeScale(0.5f);
    // The scale has to be set first, because it is read back here: 0.5 times 0.02 gives a fixed
    // step of 0.01. DisableSlowMotion puts both values back together.
    time.SetFixedDeltaTime(time.timeScale() * kNormalFixedStep);
}

void PlayerManager::DisableSlowMotion() {
    scene().time().SetTimeScale(1);
    scene().time().SetFixedDeltaTime(kNormalFixedStep);
}

bool PlayerManager::CheckBallBoundaries() const {
    if (!player) return false;
    engine::Vector3 p = player->transform().position();
    // The limits themselves still count as inside, and there is no upper limit on height. Without
    // a player the check says false, which leaves the time-out to end the attempt.
    return p.x > 90 || p.x < -155 || p.z > 80 || p.z < -80 || p.y < -100;
}

void PlayerManager::OnFail() {
    ShowCanvas(failCanvas, "failCanvas", true);
    ShowCanvas(gameplayCanvas, "gameplayCanvas", false);
}

void PlayerManager::Pause() {
    accelerationIsActive = false;
    // A repeated Pause keeps the first moment; otherwise Resume would credit too little paused
    // time.
    if (!paused) pausedAt = scene().time().time();
    paused = true;
    if (!playerRigidBody) return;
    // The velocity is read before the freeze, while the ball still has it.
    velocity = playerRigidBody->velocity();
    playerRigidBody->SetConstraints(engine::RigidbodyConstraints::FreezeAll);
}

void PlayerManager::Resume() {
    accelerationIsActive = true;
    // For example, a launch at 3 paused from 5 to 9 moves to 7, so at 9 the flight has lasted 2
    // seconds, as it had when the pause began.
    if (paused) {
        // The launch moves on by the pause, so the time-out counts only the time in flight.
        ballDropedInitTime += scene().time().time() - pausedAt;
        paused = false;
    }
    if (!playerRigidBody) return;
    // A ball still in the bucket stays frozen there until its launch.
    if (ballDroped) playerRigidBody->SetConstraints(engine::RigidbodyConstraints::None);
    playerRigidBody->SetVelocity(velocity);
}

void PlayerManager::PauseWhenAway() {
    auto* controls = engine::RequireWithTag<Controls>(scene(), "Internal", "Controls", kWho);
    if (!controls || controls->pauseDialogActive) return;
    // A ball whose finish has begun, or whose fail screen is up, no longer counts as flying.
    bool flying = ballDroped && !finishCameraActive && !(failCanvas && failCanvas->enabled());
    if (!controls->isPlaying && !flying) return;
    if (auto* menu = engine::RequireWithTag<Menu>(scene(), "Internal", "Menu", kWho)) menu->PauseGame();
}

}  // namespace Graniteworks
