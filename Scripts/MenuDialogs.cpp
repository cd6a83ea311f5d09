/*
 * Holds the object names that SetDialogShown walks through when a menu handler opens or closes a
 * dialog. Fixed dialogs are constants, while the level map and its locks are built on each call
 * because their length depends on the level count. Numbered names come from a small generator, so
 * a renamed or added scene object must keep the same pattern. The constants are filled during
 * static initialisation, so initialisers of globals in other source files must not rely on them.
 * SetControlsFlag is the one function here that touches the scene.
 */
#include "MenuDialogs.h"

#include <string>

#include "Controls.h"

namespace Graniteworks::MenuDialogs {

namespace {
// Both ends are included: "Prize", 1, 8, "Image" gives "Prize1Image" to "Prize8Image". When `last`
// is below `first` the list is empty, which is how a level count of 0 yields no names.
std::vector<std::string> Numbered(const std::string& prefix, int first, int last,
                                  const std::string& suffix = "") {
    std::vector<std::string> names;
    for (int n = first; n <= last; ++n) names.push_back(prefix + std::to_string(n) + suffix);
    return names;
}

// The first list is taken by value, so it can be extended and returned without changing the
// caller's copy.
std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
}  // namespace

const Dialog kExit{
    .images = {"ExitDialog"}, .buttons = {"ExitYesButton", "ExitNoButton"}, .texts = {"ExitText"}};
const Dialog kPause{
    .images = {"PauseDialog"}, .buttons = {"PauseYesButton", "PauseNoButton"}, .texts = {"PauseText"}};
// OnUnlockClick finds "UnlockBallText" by this same name to write the price into it, so the two
// must be renamed together.
const Dialog kUnlockBall{.images = {"UnlockBallDialog"},
                         .buttons = {"NoUnlockBallButton", "YesUnlockBallButton"},
                         .texts = {"UnlockBallText"}};
const Dialog kNotEnoughtBall{.images = {"NotEnoughtBallDialog"},
                             .buttons = {"NoNotEnoughtBallButton"},
                             .texts = {"NotEnoughtBallText"}};
const Dialog kLockedBall{
    .images = {"LockedBallDialog"}, .buttons = {"NoLockedBallButton"}, .texts = {"LockedBallText"}};
const Dialog kClaimButtons{
    .images = {"ImageCoinsClaimDefault", "ImageCoinsClaimDouble"},
    .buttons = {"ButtonClaimDefault", "ButtonClaimDouble"},
    .texts = {"TextClaimDefault", "TextClaimDouble", "TextClaimDoubleAd"},
};
// The image and text lists stay empty: each button's own Image is switched along with its Button.
const Dialog kLeaveButtons{.buttons = {"ButtonRestartSuccess", "ButtonMenuSuccess"}};
const Dialog kSkipLvl{
    .images = {"SkipLvlDialog", "SkipLvlGoldImage"},
    .buttons = {"SkipLvlNoButton", "SkipLvlGoldButton", "SkipLvlVideoButton"},
    .texts = {"SkipLvlText", "SkipLvlGoldText", "SkipLvlVideoText"},
};
const Dialog kWatchAd{.images = {"WatchAdDialog"},
                      .buttons = {"WatchAdYesButton", "WatchAdNoButton"},
                      .texts = {"WatchAdText"}};
// The images come to eleven: two for the background and wheel, eight prizes, and the arrow. The
// spin button is a separate Dialog so that it can be switched while the wheel stays in view.
const Dialog kWheelFace{
    .images = Joined(Joined({"PrizeWheelFonasImage", "WheelImage"}, Numbered("Prize", 1, 8, "Image")),
                     {"WheelArrowImage"}),
    .texts = Numbered("Prize", 1, 8, "Text"),
};
const Dialog kWheelSpin{.buttons = {"WheelSpinButton"}, .texts = {"WheelSpinText"}};
const Dialog kPrize{
    .images = {"PrizeDialog", "PrizeImage"}, .buttons = {"PrizeCancelButton"}, .texts = {"PrizeText"}};
const Dialog kAdWarning{.images = {"AdWarningDialog"},
                        .buttons = {"BackAdWarningButton"},
                        .texts = {"AdWarningText", "BackAdWarningText"}};
const Dialog kSettings{
    .images = {"MoreDialog"},
    .buttons = {"BackMoreButton", "FbButton", "TwitterButton", "SoundButton", "LanguageButton",
                "PrivacyButton"},
    .texts = {"MoreGameTitle", "TextResolution", "PrivacyText"},
};
const Dialog kLanguage{
    .images = {"LanguageDialog"},
    .buttons = {"BackLanguageDialogButton", "ButtonLanguageEn", "ButtonLanguageRu", "ButtonLanguageEs",
                "ButtonLanguagePr", "ButtonLanguageDe", "ButtonLanguageFr", "ButtonLanguageIt",
                "ButtonLanguageKr", "ButtonLanguageJp"},
    .texts = {"TextLanguageEn", "TextLanguageRu", "TextLanguageEs", "TextLanguagePr", "TextLanguageDe",
              "TextLanguageFr", "TextLanguageIt", "TextLanguageKr", "TextLanguageJp"},
};
const Dialog kRate{.images = {"RateDialog", "RateImage"},
                   .buttons = {"RateYesButton", "RateNoButton"},
                   .texts = {"RateText"}};
const Dialog kLogin{
    .images = {"LoginDialog"}, .buttons = {"LoginNoButton", "LoginYesButton"}, .texts = {"LoginText"}};
const Dialog kNoInternet{
    .images = {"NoInternetDialog"}, .buttons = {"BackNoInternetButton"}, .texts = {"TextNoInternet"}};
const Dialog kConsentError{
    .images = {"DialogConsentError"}, .buttons = {"ButtonCancelConsentError"}, .texts = {"TextConsentError"}};

// For 20 levels this gives 23 buttons, the back button and two arrows included, and 21 texts with
// the stage caption.
Dialog Levels(int levelCount) {
    return Dialog{
        .images = {"LevelsDialog", "Viewport", "Scrollbar Vertical", "Handle"},
        .buttons = Joined({"BackLevelsButton", "ButtonStageLeft", "ButtonStageRight"},
                          Numbered("ButtonLvl", 1, levelCount)),
        .texts = Joined({"StageText"}, Numbered("TextLvl", 1, levelCount)),
    };
}

// `flag` is a pointer to a member, so one function serves every bool of Controls. If the component
// is missing, no flag changes.
void SetControlsFlag(engine::Scene& scene, bool Controls::*flag, bool on) {
    if (auto* controls = Internal<Controls>(scene, "Controls")) controls->*flag = on;
}

// Kept out of Levels because each lock depends on its level. Were they in that list, opening the
// map would switch on all the locks that CheckLevels had just turned off.
Dialog LevelLocks(int levelCount) {
    return Dialog{.images = Numbered("ImageLockLvl", 1, levelCount)};
}

}  // namespace Graniteworks::MenuDialogs
