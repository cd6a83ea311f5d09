/*
 * Prepares an attempt and switches between the ball choice and aiming. Start caches the scene
 * objects and opens on the choice camera; SetUpOnStart then resets the attempt's state, settles
 * stage and level, and places catapult, ball and cameras. The order inside SetUpOnStart matters,
 * because placement depends on the stage and on the ball currently tagged "Player". Scene lookups
 * may come back null, so their results are tested before they are dereferenced, and a missing
 * object costs its own part of the set-up rather than all of it.
 */
#include "PlayerManager.h"

#include "BrickManager.h"
#include "Controls.h"
#include "Finger.h"
#include "LvlUnlockedAnim.h"
#include "Menu.h"
#include "MenuTranslate.h"
#include "ResourceManager.h"
#include "SafeNumbers.h"
#include "engine/core/Application.h"
#include "engine/core/Lookup.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/services/Analytics.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasVisibility.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/world/AudioSource.h"
#include "engine/world/Camera.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/ParticleSystem.h"

namespace Graniteworks {

using engine::RequireComponent;
using engine::RequireNamed;
using engine::RequireTagged;
using engine::RequireWithTag;

namespace {
// Handed to the lookup helpers to say who is asking.
const char* kWho = "PlayerManager";
}

// Caches what the other methods use, so it has to run before them. OnChooseBall comes last because
// it uses the particle system found here.
void PlayerManager::Start() {
    engine::Scene& s = scene();
    if (engine::GameObject* marker = RequireTagged(s, "BallMet", kWho)) ballPos = &marker->transform();
    brickManager = RequireWithTag<BrickManager>(s, "Internal", "BrickManager", kWho);
    imageButtonNextLvlSuccess = RequireNamed<engine::Image>(s, "ButtonNextLvlSuccess", "Image", kWho);
    buttonNextLvlSuccess = RequireNamed<engine::Button>(s, "ButtonNextLvlSuccess", "Button", kWho);
    internalScript = RequireTagged(s, "Internal", kWho);
    finCamObject = RequireTagged(s, "FinCamT", kWho);
    bloodParticleSys = RequireWithTag<engine::ParticleSystem>(s, "BloodPart", "ParticleSystem", kWho);
    if (bloodParticleSys) bloodParticleSys->Stop();
    // Taken once, before an attempt can turn the camera. PlaceCatapultAndCameras restores this
    // rotation for each attempt.
    if (finishCamera) finisCamRotInit = finishCamera->transform().rotation();
    currentStgLast = s.store().GetInt("gwk_currentStage");
    if (brickManager) currentLvlLast = brickManager->GetCurrentLevel();
    // Switches just the camera; ActivateChooseCamera would also show CanvasChoose. OnChooseBall at
    // the end of Start does the rest.
    EnableOnlyCamera(chooseCamera, "chooseCamera");
    mainCameraActive = false;
    finishCameraActive = false;
    UpdateBallData();
    if (engine::GameObject* trail = RequireTagged(s, "BloodPart", kWho)) bloodPart = &trail->transform();
    for (const char* canvas : {"CanvasGameplay", "CanvasSuccess", "CanvasFail"})
        SetNamedCanvasShown(s, canvas, false, kWho);
    coinsTextLastActual = RequireNamed<engine::Text>(s, "CoinsTextLastActual", "Text", kWho);
    imageCoinsActual = RequireNamed<engine::Image>(s, "ImageCoinsActual", "Image", kWho);
    nextLvlTextLastActual = RequireNamed<engine::Text>(s, "TextSliderActual", "Text", kWho);
    sliderActual = RequireNamed<engine::Slider>(s, "SliderActual", "Slider", kWho);
    sliderTarget = RequireNamed<engine::Slider>(s, "SliderTarget", "Slider", kWho);
    fillSliderActualImage = RequireNamed<engine::Image>(s, "FillSliderActual", "Image", kWho);
    textSliderTarget = RequireNamed<engine::Text>(s, "TextSliderTarget", "Text", kWho);
    // Both handlers capture this, so the component has to exist for as long as the application may
    // call them.
    s.application().OnQuit([this] { KeepResultOnQuit(); });
    // Only losing focus acts; getting it back changes nothing here.
    s.application().OnFocusChanged([this](bool focused) {
        if (!focused) PauseWhenAway();
    });
    // The main menu stands in front of the choice camera: it shows the chosen ball from the first
    // frame, as it does whenever the player comes back to it.
    OnChooseBall();
}

void PlayerManager::SetUpOnStart() {
    engine::Scene& s = scene();
    engine::KeyValueStore& store = s.store();
    showNextLvl = false;
    skipShowed = false;
    // An attempt quit from its pause may have been left mid-drag or mid-swing.
    if (auto* controls = RequireWithTag<Controls>(s, "Internal", "Controls", kWho)) controls->CancelAim();
    // The hint is fetched with Find, so a scene without a "Finger" object is accepted silently.
    if (store.GetInt("gwk_showFinger") == 1)
        if (engine::GameObject* hint = s.Find("Finger"))
            if (auto* finger = RequireComponent<Finger>(s, hint, "Finger", kWho)) finger->Show();
    // Looked up again because the "Player" tag may sit on a different ball than at the last
    // set-up. It must precede the code below that enables and places the ball.
    UpdateBallData();
    dispSpeed = 0;
    dispSpeedLast = 0;
    // Stage and level come from the brick manager, so without it the set-up stops here: the aim, a
    // few flags and the speeds are reset, while camera, ball and result screen stay as they were.
    if (!brickManager) {
        s.log().LogError("PlayerManager: no level manager, so no attempt is set up");
        return;
    }
    currentStg = brickManager->GetCurrentStage();
    if (GameType() == GameTypes::kEndless) {
        // The series' run count announces its difficulty stages; leaving to the menu stores 1.
        int runs = store.GetInt("gwk_endlessPlayClicks");
        // Exact matches make each stage announce itself once per series. Run 6 stores stage 2 and
        // shows the banner; runs 7 to 10 match nothing and read that stored 2 below; run 11 moves
        // on to 3.
        if (runs == 11) {
            store.SetInt("gwk_currentStageEndless", 3);
            AnnounceEndlessStage(" 3");
        } else if (runs == 6) {
            store.SetInt("gwk_currentStageEndless", 2);
            AnnounceEndlessStage(" 2");
        } else if (runs == 1) {
            // Stores nothing, unlike the other two branches: the first run relies on the stage
            // already in the store.
            AnnounceEndlessStage(" 1");
        }
        // In endless mode the stored difficulty stage replaces the one from the brick manager, and
        // it is this value that picks the catapult's place.
        currentStg = store.GetInt("gwk_currentStageEndless");
    }
    // The unlocked pair starts out equal to the current pair, after the endless branch has had its
    // say on the stage.
    currentLvl = brickManager->GetCurrentLevel();
    currentLvlUnlocked = currentLvl;
    currentStgUnlocked = currentStg;
    // Switches off all the numbered balls, the player's included if it is one of them, so the
    // player's renderer, body and collider are enabled after this call. The other way round the
    // chosen ball would be invisible and out of the physics world.
    HideBalls();
    if (player) {
        if (auto* renderer = RequireComponent<engine::MeshRenderer>(s, player, "MeshRenderer", kWho))
            renderer->SetEnabled(true);
        if (playerRigidBody) playerRigidBody->SetEnabled(true);
        if (auto* collider = RequireComponent<engine::SphereCollider>(s, player, "SphereCollider", kWho))
            collider->SetEnabled(true);
    }
    ActivateInitCamera();
    ballDroped = false;
    paused = false;
    DisableSlowMotion();
    // The body was enabled above; frozen, it cannot drift or fall while the player aims.
    if (playerRigidBody) playerRigidBody->SetConstraints(engine::RigidbodyConstraints::FreezeAll);
    accelerationIsActive = true;
    successDialogShowed = false;
    maxSpeedReached = false;
    maxSpeed = 0;
    SetNamedCanvasShown(s, "CanvasSuccess", false, kWho);
    SetNamedCanvasShown(s, "CanvasFail", false, kWho);
    // Needs the final currentStg and the refreshed player, so it cannot move further up.
    PlaceCatapultAndCameras();
    brickManager->soundPlayed = false;
    ResetResultScreen();
}

// The suffix brings its own leading space: the stage word plus " 2". The word is read at this
// moment, so it is in the current language. The banner slides in even when the text could not be
// written.
void PlayerManager::AnnounceEndlessStage(const char* suffix) {
    engine::Scene& s = scene();
    auto* texts = RequireWithTag<MenuTranslate>(s, "Internal", "MenuTranslate", kWho);
    if (auto* text = RequireNamed<engine::Text>(s, "NewStageType3Text", "Text", kWho); text && texts)
        text->text = texts->stageText + suffix;
    StartBanner(engine::RequireObject(s, "NewStageType3Image", kWho));
}

// Each step builds on the one before: the catapult goes to the stage's spot, the aiming camera is
// set from the catapult, the ball goes into the bucket, and the finish camera is set from the
// aiming camera and measured against the ball.
void PlayerManager::PlaceCatapultAndCameras() {
    engine::Scene& s = scene();
    engine::GameObject* catapult = RequireTagged(s, "catapult", kWho);
    // Stage 2 looks for the tag "p2". Without such a spot the catapult stays where it is.
    engine::GameObject* spot = RequireTagged(s, "p" + std::to_string(currentStg), kWho);
    if (catapult && spot) catapult->transform().SetPosition(spot->transform().position());
    if (catapult && initCamera) {
        engine::Transform& camera = initCamera->transform();
        // A catapult at (10, 0, 5) puts the aiming camera at (-10, 11, 5).
        camera.SetPosition(catapult->transform().position() + engine::Vector3{-20, 11, 0});
        // Rotate turns from the present rotation, so without this reset the stage's angles would
        // add up from one attempt to the next.
        camera.SetRotation(engine::Quaternion::identity());
        camera.Rotate(
            EntryFor(s, initCameraRotationStage, currentStg, kWho, "stage", "initCameraRotationStage"));
    }
    if (player) {
        // The ball rides in the bucket while aiming, and stays attached after the launch.
        engine::Transform& ball = player->transform();
        if (ballPos) ball.SetPosition(ballPos->position());
        if (engine::GameObject* bucket = RequireTagged(s, "Kaus", kWho))
            ball.SetParent(&bucket->transform(), true);
        ball.SetRotation(engine::Quaternion::identity());
        ball.Rotate(EntryFor(s, dropPosStage, currentStg, kWho, "stage", "dropPosStage"));
        // Starts from the resting place, so the first distance measured in the new attempt does
        // not include the jump from where the last one ended.
        lastPosition = ball.position();
    }
    if (finishCamera && initCamera && player) {
        engine::Transform& camera = finishCamera->transform();
        // Added to the aiming camera's own offset, this is (-11, 51, 25) from the catapult when
        // there is one.
        camera.SetPosition(initCamera->transform().position() + engine::Vector3{9, 40, 25});
        camera.SetRotation(finisCamRotInit);
        // Camera minus ball, so ball position plus relativeDistance gives the camera position
        // back. It has to be taken after both have been placed.
        relativeDistance = camera.position() - player->transform().position();
    }
}

// Puts the result screen back to its starting state, so that nothing counted in the last attempt
// carries over.
void PlayerManager::ResetResultScreen() {
    coinsTextAnimationEnded = false;
    coinsImageAnimationEnded = false;
    nextLvlTextAnimationEnded = false;
    nextLvlImageAnimationEnded = false;
    // The list holds addresses, so the loop clears the fields themselves. A new result counter has
    // to be added here to start at 0.
    for (int* counter :
         {&coinsTextAnimationActual, &coinsImageAnimationActual, &hitTextAnimationActual,
          &hitImageAnimationActual, &hitLast, &coinsLast, &coinsMaxLast, &hitTargetLast, &hitMaxLast})
        *counter = 0;
    if (fillSliderActualImage) fillSliderActualImage->color = redColor;
    for (engine::Text* text : {coinsTextLastActual, textSliderTarget, nextLvlTextLastActual})
        if (text) text->text = "0";
    for (engine::Slider* slider : {sliderActual, sliderTarget})
        if (slider) slider->SetValue(0);
    unlockChecked = false;
    if (auto* menu = RequireWithTag<Menu>(scene(), "Internal", "Menu", kWho)) menu->HideClaimButtons();
    SetNextLevelButtonShown(false);
}

// Refreshes ball and body together; updating only one would leave the pair pointing at two
// different balls.
void PlayerManager::UpdateBallData() {
    player = RequireTagged(scene(), "Player", kWho);
    playerRigidBody = RequireComponent<engine::Rigidbody>(scene(), player, "Rigidbody", kWho);
}

// Parks the numbered balls at the choice spot. The count is inclusive: with maxBallsCount at 9 it
// handles "ball1" to "ball9".
void PlayerManager::HideBalls() {
    const ResourceManager* counts = Counts();
    // Without the resource manager the number of balls is unknown, so none is touched.
    if (!counts) return;
    engine::Scene& s = scene();
    for (int k = 1; k <= counts->maxBallsCount; ++k) {
        engine::GameObject* ball = engine::RequireObject(s, "ball" + std::to_string(k), kWho);
        if (!ball) continue;
        if (auto* renderer = RequireComponent<engine::MeshRenderer>(s, ball, "MeshRenderer", kWho))
            renderer->SetEnabled(false);
        if (auto* collider = RequireComponent<engine::SphereCollider>(s, ball, "SphereCollider", kWho))
            collider->SetEnabled(false);
        // Out of the physics world as well: a parked ball plays no part, and nine bodies the
        // game keeps moving between here and the bucket would be woken and stepped for nothing.
        if (auto* body = RequireComponent<engine::Rigidbody>(s, ball, "Rigidbody", kWho)) {
            // The constraints are set before the body is disabled, so a ball enabled later is
            // still held until something frees it.
            body->SetConstraints(engine::RigidbodyConstraints::FreezeAll);
            body->SetEnabled(false);
        }
        engine::Transform& t = ball->transform();
        // The balls all share this one spot and would overlap if several were shown at once.
        t.SetPosition(choosePos);
        t.SetRotation(engine::Quaternion::identity());
        t.Rotate(chooseRotation);
    }
}

void PlayerManager::SetBallProperties(int ballNo) {
    const std::array<const engine::Sprite*, 10> steps = {property1, property2, property3, property4,
                                                         property5, property6, property7, property8,
                                                         property9, property10};
    // The table maps a ball to its size step and the step to a sprite: step 2 takes steps[1],
    // which is property2.
    int step = EntryFor(scene(), ballSizes, ballNo, kWho, "ball", "ballSizes");
    // Must come before the subtraction below: a step of 0 would wrap round to a huge index.
    if (step < 1 || step > static_cast<int>(steps.size())) return;
    if (!sizePropertyImage) {
        scene().log().LogError("PlayerManager: the scene sets no sizePropertyImage");
        return;
    }
    sizePropertyImage->sprite = steps[static_cast<std::size_t>(step) - 1];
}

// Clears both camera flags too, so bricks do not count hits while the player is aiming.
void PlayerManager::ActivateInitCamera() {
    EnableOnlyCamera(initCamera, "initCamera");
    SetNamedCanvasShown(scene(), "CanvasGameplay", true, kWho);
    SetNamedCanvasShown(scene(), "CanvasChoose", false, kWho);
    mainCameraActive = false;
    finishCameraActive = false;
}

void PlayerManager::ActivateChooseCamera() {
    EnableOnlyCamera(chooseCamera, "chooseCamera");
    SetNamedCanvasShown(scene(), "CanvasGameplay", false, kWho);
    SetNamedCanvasShown(scene(), "CanvasChoose", true, kWho);
    OnChooseBall();
}

// Hides first and asks the menu second: a ball that the menu's check switched on beforehand would
// be hidden again.
void PlayerManager::OnChooseBall() {
    if (bloodParticleSys) bloodParticleSys->Stop();
    HideBalls();
    if (auto* menu = RequireWithTag<Menu>(scene(), "Internal", "Menu", kWho)) menu->CheckBallsLocked();
}

void PlayerManager::EnableOnlyCamera(engine::Camera* on, const char* field) {
    // Returning before the loop keeps the present camera on; going on would switch off the other
    // cameras and leave none.
    if (!on) {
        scene().log().LogError(std::string("PlayerManager: the scene sets no ") + field);
        return;
    }
    for (engine::Camera* camera : {mainCamera, initCamera, finishCamera, chooseCamera})
        if (camera) camera->SetEnabled(camera == on);
}

// SetCanvasShown takes a reference, so a canvas the scene did not set is caught here and logged
// under its field name.
void PlayerManager::ShowCanvas(engine::Canvas* canvas, const char* field, bool shown) {
    if (canvas)
        engine::SetCanvasShown(*canvas, shown);
    else
        scene().log().LogError(std::string("PlayerManager: the scene sets no ") + field);
}

// Image and button are switched together: the image alone would leave a button that ignores
// presses, the button alone one that cannot be seen.
void PlayerManager::SetNextLevelButtonShown(bool shown) {
    if (imageButtonNextLvlSuccess) imageButtonNextLvlSuccess->SetEnabled(shown);
    if (buttonNextLvlSuccess) buttonNextLvlSuccess->SetEnabled(shown);
}

// Plays the source on the object tagged "Internal", which Start caches, so it has to run after
// Start.
void PlayerManager::PlayRunSound() {
    if (auto* sound = RequireComponent<engine::AudioSource>(scene(), internalScript, "AudioSource", kWho))
        sound->Play();
}

// Callers have to test the result for null. The error line is written on each call, not just the
// first.
engine::AnalyticsReporter* PlayerManager::Analytics() const {
    engine::AnalyticsReporter* analytics = scene().platform().analytics;
    if (!analytics) scene().log().LogError("PlayerManager: no analytics reporter on this platform");
    return analytics;
}

void PlayerManager::StartBanner(engine::GameObject* banner) {
    if (auto* slide = RequireComponent<LvlUnlockedAnim>(scene(), banner, "LvlUnlockedAnim", kWho))
        slide->StartAnimation();
}

// Looked up on each call rather than cached; null when the component is not found, which HideBalls
// tests for.
const ResourceManager* PlayerManager::Counts() const {
    return RequireWithTag<ResourceManager>(scene(), "Internal", "ResourceManager", kWho);
}

// Read from the store each time, so a mode chosen in the menu counts from the next call on.
int PlayerManager::GameType() const {
    return scene().store().GetInt("gwk_gameType");
}

}  // namespace Graniteworks
