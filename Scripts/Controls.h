#pragma once
// The catapult's aiming and the back key, on the object tagged "Internal". Every frame, in this
// order: the back key does what the open dialogs call for; a one-finger drag of an attempt turns
// the bucket `kausas`; after the finger is lifted the bucket swings forward and, at the end of the
// swing, hands the launch force to the run manager. The menu keeps one flag here per open dialog.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"

namespace engine {
class Transform;
}

namespace Graniteworks {

class PlayerManager;

class Controls : public engine::Component {
public:
    bool settingsDialogActive = false;
    bool serviceNotAvailableDialogActive = false;
    bool rateDialogActive = false;
    bool languageDialogActive = false;
    bool levelsDialogActive = false;
    bool loginDialogActive = false;
    bool prizeDialogActive = false;
    bool noInternetDialogActive = false;
    bool exitDialogActive = false;
    bool ballDialogActive = false;
    bool ballUnlockDialogActive = false;
    bool notEnoughtGoldActive = false;
    bool ballLockedActive = false;
    bool pauseDialogActive = false;
    bool isPlaying = false;  // an attempt is being aimed: its ball has not been released yet
    bool skipLvlDialog = false;

    bool mouseClicked = false;  // a drag is in progress
    bool resetKausas = false;   // the release swing is in progress
    engine::Transform* kausas = nullptr;
    float rotationX = 0;  // pull angle of the drag, degrees; not clamped
    float rotationY = 0;  // sideways angle, degrees; not clamped
    PlayerManager* pManager = nullptr;
    float forceX = 0;
    float forceZ = 0;
    engine::Quaternion kausasRotationInit;
    engine::Rect bannerArea;  // scene-set, screen pixels: touches there neither start nor end a drag

    void Start() override;
    void Update() override;

    // True while any dialog is open; an attempt under it takes no touch and does not swing.
    bool DialogOpen() const;
    // Drops the aim of an attempt that is left before its launch: no drag or swing carries
    // over into the next attempt, and the bucket is back at rest.
    void CancelAim();

    // The menu handlers that the back key calls with the dialogs as they are now, in call order,
    // as the handler names the scene's buttons use ("Menu.OnExitClick").
    std::vector<std::string> BackKeyHandlers() const;

private:
    std::vector<std::string> SingleDialogHandler() const;
    void AnswerBackKey();
    // Decides, when a touch goes down, whether it belongs to the interface for its whole life.
    void NoteTouchOwner();
    void BeginOrRelease();
    void Drag();
    void Swing();
    void EndSwing();

    // The current touch went down on a button or over an open dialog: it presses, never pulls.
    bool touchForInterface_ = false;
};

}  // namespace Graniteworks
