/*
 * Turns one-finger drags into a launch and the back key into menu calls. A touch is first given
 * either to the interface or to the aim; an aiming touch adds to rotationX and rotationY, lifting
 * it fixes forceX and forceZ, and the swing then runs rotationX down until the ball is dropped.
 * mouseClicked and resetKausas carry the drag and the swing from one frame to the next. A set
 * dialog flag holds both of them, but not the back key.
 */
#include "Controls.h"

#include "PlayerManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Lookup.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/NearestWith.h"
#include "engine/ui/Raycast.h"

namespace Graniteworks {

namespace {
const char* kWho = "Controls";
// The bucket turns only within these windows; a full pull doubles into the forward force.
constexpr float kPullLimit = 40, kFullPullForce = 80;
constexpr float kSideLimit = 10, kFullSideForce = 10;
// A launch force below kWeakestPull, from a pull under 5 degrees (5 / 40 * 80 = 10), is replaced
// by kTapForce, so a mere tap still throws the ball.
constexpr float kWeakestPull = 10, kTapForce = 20;
// Degrees per pixel of finger movement and second of game time.
constexpr float kPullPerPixel = -1.4f, kSidePerPixel = -1;
constexpr float kSwingDegreesPerSecond = -500;
const engine::Vector3 kPullAxis{0, 1, 0};
const engine::Vector3 kSideAxis{0, 0, 1};

bool InPullWindow(float degrees) {
    return degrees > 0 && degrees < kPullLimit;
}
}  // namespace

void Controls::Start() {
    if (engine::GameObject* bucket = engine::RequireTagged(scene(), "Kaus", kWho)) {
        kausas = &bucket->transform();
        kausasRotationInit = kausas->rotation();
    }
    pManager = engine::RequireWithTag<PlayerManager>(scene(), "Internal", "PlayerManager", kWho);
}

void Controls::Update() {
    // Comes before the dialog check: after it, the key would be ignored under an open dialog and
    // could not close one.
    AnswerBackKey();
    // Also runs under a dialog, so that a finger still down when the dialog closes stays with the
    // interface.
    NoteTouchOwner();
    // A dialog over the attempt holds it as it is: a pause holds the aim and the swing too.
    if (DialogOpen()) return;
    if (!touchForInterface_) {
        BeginOrRelease();
        Drag();
    }
    Swing();
}

bool Controls::DialogOpen() const {
    return settingsDialogActive || serviceNotAvailableDialogActive || rateDialogActive ||
           languageDialogActive || levelsDialogActive || loginDialogActive || prizeDialogActive ||
           noInternetDialogActive || exitDialogActive || ballDialogActive || ballUnlockDialogActive ||
           notEnoughtGoldActive || ballLockedActive || pauseDialogActive || skipLvlDialog;
}

void Controls::CancelAim() {
    mouseClicked = false;
    EndSwing();
}

void Controls::EndSwing() {
    resetKausas = false;
    rotationX = 0;
    rotationY = 0;
    forceX = 0;
    forceZ = 0;
    if (kausas) kausas->SetRotation(kausasRotationInit);
}

void Controls::NoteTouchOwner() {
    const engine::Input& input = scene().input();
    if (input.touchCount() < 1) return;
    const engine::Touch& touch = input.GetTouch(0);
    // Later phases keep the answer from Began, so a finger that slides off a button does not start
    // to pull.
    if (touch.phase != engine::TouchPhase::Began) return;
    touchForInterface_ = DialogOpen() || engine::NearestWith<engine::Button>(
                                             engine::Raycast(scene(), touch.position)) != nullptr;
}

std::vector<std::string> Controls::BackKeyHandlers() const {
    // The language, wheel, pause, skip and ball question flags do not keep the exit question away.
    bool anyOpen = settingsDialogActive || serviceNotAvailableDialogActive || rateDialogActive ||
                   levelsDialogActive || loginDialogActive || noInternetDialogActive || exitDialogActive ||
                   ballDialogActive || isPlaying;
    if (!anyOpen) return {"Menu.OnExitClick"};
    const std::vector<std::string> closeBallQuestions = {
        "Menu.HideNotEnoughtBallUnlock", "Menu.HideLockedBallUnlock", "Menu.HideBallUnlockDialog"};
    if (notEnoughtGoldActive) return ballDialogActive ? closeBallQuestions : SingleDialogHandler();
    if (languageDialogActive || ballLockedActive || pauseDialogActive || prizeDialogActive ||
        ballDialogActive || isPlaying || skipLvlDialog) {
        if (!ballDialogActive) return SingleDialogHandler();
        if (ballLockedActive || ballUnlockDialogActive) return closeBallQuestions;
        return {"Menu.OnBallClickBack"};
    }
    // Closes every dialog of the main menu; declining to rate is recorded even when it was not open.
    return {"Menu.OnMoreBackClick", "Menu.OnAdWatchBackClick", "Menu.OnRateNoClick", "Menu.HideLevels",
            "Menu.HideDialogLogin", "Menu.HideNoInternet",     "Menu.OnExitNoClick"};
}

// Picks the first flag set. isPlaying stands last because it can be set together with the others:
// with pauseDialogActive set too, the key resumes the attempt instead of pausing it again.
std::vector<std::string> Controls::SingleDialogHandler() const {
    const std::pair<bool, const char*> chain[] = {
        {languageDialogActive, "Menu.OnClickCancelLanguage"},
        {prizeDialogActive, "Menu.HideWheelDialog"},
        {exitDialogActive, "Menu.OnExitNoClick"},
        {pauseDialogActive, "Menu.ResumeGame"},
        {skipLvlDialog, "Menu.HideSkipLvlDialog"},
        {isPlaying, "Menu.PauseGame"},
    };
    for (const auto& [open, handler] : chain)
        if (open) return {handler};
    return {};
}

// The list is built once, before the first call, so a handler that changes a dialog flag does not
// change which others run.
void Controls::AnswerBackKey() {
    if (!scene().input().backKeyDown()) return;
    engine::GameObject* internal = engine::RequireTagged(scene(), "Internal", kWho);
    if (!internal) return;
    // The handlers are called by name, as the scene's buttons call them.
    for (const std::string& handler : BackKeyHandlers())
        if (!scene().registry().Invoke(handler, *internal))
            scene().log().LogError("Controls: the back key cannot call " + handler + " on " +
                                   internal->name());
}

void Controls::BeginOrRelease() {
    const engine::Input& input = scene().input();
    if (!isPlaying || input.touchCount() < 1) return;
    const engine::Touch& touch = input.GetTouch(0);
    bool outsideBanner = !bannerArea.Contains(input.mousePosition());
    if (touch.phase == engine::TouchPhase::Began && !mouseClicked && outsideBanner) {
        mouseClicked = true;
    } else if (touch.phase == engine::TouchPhase::Ended && mouseClicked && outsideBanner) {
        // A pull of 30 degrees gives 30 / 40 * 80 = 60; one of 3 gives 6, below 10, and becomes
        // 20. The angle is not clamped, so 50 gives 100.
        forceX = rotationX / kPullLimit * kFullPullForce;
        if (forceX < kWeakestPull) forceX = kTapForce;
        forceZ = rotationY / kSideLimit * kFullSideForce;
        mouseClicked = false;
        resetKausas = true;
    }
}

void Controls::Drag() {
    const engine::Input& input = scene().input();
    if (!mouseClicked || input.touchCount() < 1) return;
    engine::Vector2 moved = input.GetTouch(0).deltaPosition;
    // In a frame of 0.02 s a movement of -100 pixels in y adds 0.02 * -100 * -1.4 = 2.8 degrees.
    float t = scene().time().deltaTime();
    // Moving the finger down the screen pulls.
    float pull = t * moved.y * kPullPerPixel;
    // Counts on beyond the window while the bucket stands still, so the force can come from a
    // larger angle than the bucket shows.
    rotationX += pull;
    if (kausas && InPullWindow(rotationX)) kausas->Rotate(kPullAxis, pull, engine::Space::Self);
    float side = t * moved.x * kSidePerPixel;
    rotationY += side;
    if (kausas && rotationY > -kSideLimit && rotationY < kSideLimit)
        kausas->Rotate(kSideAxis, side, engine::Space::Self);
}

void Controls::Swing() {
    if (!resetKausas) return;
    float swing = scene().time().deltaTime() * kSwingDegreesPerSecond;
    // From 30 degrees at 0.02 s a frame, steps of -10 give 20, 10 and 0; 0 is outside the window,
    // so the third frame launches.
    rotationX += swing;
    if (InPullWindow(rotationX)) {
        if (kausas) kausas->Rotate(kPullAxis, swing, engine::Space::Self);
        return;
    }
    isPlaying = false;
    // Has to come before EndSwing, which zeroes both forces.
    if (pManager) pManager->DropBall(forceX, -forceZ);
    // A touch that began during the swing goes on as a new drag.
    EndSwing();
}

}  // namespace Graniteworks
