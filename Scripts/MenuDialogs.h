#pragma once
// The dialogs of the game as the names of their scene objects, one constant per dialog, and the
// lookups of the managers that the menu's handlers reach on the object tagged "Internal".

#include "Menu.h"
#include "engine/core/Lookup.h"

namespace Graniteworks::MenuDialogs {

inline constexpr const char* kWho = "Menu";

extern const Dialog kExit;
extern const Dialog kPause;
extern const Dialog kUnlockBall;
extern const Dialog kNotEnoughtBall;
extern const Dialog kLockedBall;
extern const Dialog kClaimButtons;  // the result screen's claim offer
extern const Dialog kLeaveButtons;  // the result screen's restart and menu buttons
extern const Dialog kSkipLvl;
extern const Dialog kWatchAd;
extern const Dialog kWheelFace;  // the wheel, its labels and its pointer
extern const Dialog kWheelSpin;  // the spin button and its label
extern const Dialog kPrize;
extern const Dialog kAdWarning;
extern const Dialog kSettings;
extern const Dialog kLanguage;
extern const Dialog kRate;
extern const Dialog kLogin;
extern const Dialog kNoInternet;
extern const Dialog kConsentError;

// The level map with its `levelCount` level buttons and numbers; the lock images apart.
Dialog Levels(int levelCount);
Dialog LevelLocks(int levelCount);

// Sets one flag of the Controls on the object tagged "Internal".
void SetControlsFlag(engine::Scene& scene, bool Controls::*flag, bool on);

// The component `kind` of the object tagged "Internal", or nothing with an error line.
template <class T>
T* Internal(engine::Scene& scene, const char* kind) {
    return engine::RequireWithTag<T>(scene, "Internal", kind, kWho);
}

}  // namespace Graniteworks::MenuDialogs
