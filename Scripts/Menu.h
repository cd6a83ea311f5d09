#pragma once
// The handlers of the main menu and of every dialog. The main instance sits on the object named
// and tagged "Internal"; each level and mode button carries an instance of its own, because those
// handlers read the name of their own object. Menu keeps no state between calls: every handler
// finds the objects it needs by name when it runs, and the open dialogs are the flags of Controls.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "MenuLinks.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {
class ConsentService;
class Scene;
}  // namespace engine

namespace Graniteworks {

class Controls;
class ResourceManager;

// A dialog as the names of its scene objects. All of them stay active for the whole game; showing
// or hiding the dialog switches only their components, at once: the Image of each image (the
// panel and the extra images), the Button and the Image of each button, the Text of each text.
struct Dialog {
    std::vector<std::string> images{};
    std::vector<std::string> buttons{};
    std::vector<std::string> texts{};
};

// Switches every component of `dialog` on or off. A missing object or component is logged with
// `who` and skipped; the rest of the dialog still switches.
void SetDialogShown(engine::Scene& scene, const Dialog& dialog, bool shown, const std::string& who);
// Switches the canvas of the object named `canvasObject` together with its scaler and raycaster,
// so that it is drawn and takes touches, or neither.
void SetNamedCanvasShown(engine::Scene& scene, const std::string& canvasObject, bool shown,
                         const std::string& who);

class Menu : public engine::Component {
public:
    // Scene-set, with these defaults.
    std::array<int, 9> ballCost = {1000, 2000, 5000, 7000, 10000, 15000, 20000, 30000, 50000};
    engine::Color grayColor{0.5f, 0.5f, 0.5f, 1};
    engine::Color yellowColor{1, 0.95f, 0.042f, 1};
    // Scene-set; assets/links.json, when it gives a link, stands over these.
    std::string fbLink = MenuLinks{}.fbLink;
    std::string twitterLink = MenuLinks{}.twitterLink;
    std::string gPlusLink = MenuLinks{}.gPlusLink;
    std::string marketURL = MenuLinks{}.marketURL;

    // The main menu's canvas "Canvas": off while a level is played or the ball chooser is open.
    void SetMenuCanvasShown(bool shown);

    // In-game menu (MenuInGame.cpp).
    void PauseGame();
    void ResumeGame();
    void ShowPauseDialog();
    void HidePauseDialog();
    void OnRestartClick();
    void OnMenuClick();
    void QuitToMenu();
    void OnExitClick();
    void OnExitYesClick();
    void OnExitNoClick();

    // Play flow, modes and level map (MenuPlayFlow.cpp).
    // The play button: StartAttempt with the level the mode draws.
    void OnPlayClick();
    // Which level an attempt plays: random and endless draw their next one, as the play button
    // does; Stored plays the current level the store holds for every mode, as chosen beforehand.
    enum class PlayLevel { DrawnByMode, Stored };
    // The one start of an attempt from the menu, for the play button and for every tool that plays
    // a level as a player would: the run set up, the level chosen, its wall placed and freed, the
    // menu away, aiming on.
    void StartAttempt(PlayLevel level);
    // On a mode button's own instance: the mode its object's name stands for.
    void OnClickLevelType();
    void ShowLevels();
    void HideLevels();
    void CheckLevels();
    void OnStageLeftClick();
    void OnStageRightClick();
    // On a level button's own instance: the level its object's name "ButtonLvl" + n stands for.
    void OnLvlClick();
    void OnClickNextLevel();

    // Ball selection and unlocking (here and MenuBalls.cpp).
    void OnBallClick();
    void OnBallClickBack();
    void OnBallLeftClick();
    void OnBallRightClick();
    void OnUnlockClick();
    void OnUnlockYesClick();
    void OnUnlockNoClick();
    void ShowBallUnlockDialog();
    void HideBallUnlockDialog();
    void ShowNotEnoughtBallUnlock();
    void HideNotEnoughtBallUnlock();
    void ShowLockedBallUnlock();
    void HideLockedBallUnlock();
    // The price of ball `ballNo`; outside 1 to 9 it is ball 1's price, with an error line.
    int GetBallCost(int ballNo) const;
    // Shows the ball `gwk_currentBall` alone on the chooser, with its size and, while it is
    // locked, its price and the unlock button.
    void CheckBallsLocked();

    // Reward dialogs (here, MenuRewards.cpp and MenuSkip.cpp).
    // The result screen offers the two claims in place of restart and menu.
    void HideSuccessButtons();
    // Takes the claim offer away; restart and menu stay as they are.
    void HideClaimButtons();
    // Offers to skip the level; paying with coins needs more coins than the skip costs.
    void ShowSkipLvlDialog();
    // The result screen offers restart and menu in place of the claims.
    void ShowSuccessButtons();
    void OnClickClaim();
    void OnClickClaimDouble();
    void OnWatchAdClick();
    void OnWatchAdNoClick();
    void OnClickPrize();
    void ShowWheelDialog();
    void HideWheelDialog();
    void SpinWheel();
    void HidePrizeDialog();
    void HideSkipLvlDialog();
    void OnClickSkip();
    void OnClickSkipForAd();
    // Starts the next level of the standard mode at once, unlocking it if needed.
    void SkipLvl();
    void OnAdWatchClick();
    void OnAdWatchBackClick();

    // Service dialogs (MenuSettings.cpp, MenuServices.cpp).
    void OnMoreClick();
    void OnMoreBackClick();
    void OnSoundClick();
    void OnFbClick();
    void OnTwitterClick();
    void OnGooglePlusClick();
    void OnClickLanguage();
    void OnClickCancelLanguage();
    void OnClickLanguageEN();
    void OnClickLanguageRU();
    void OnClickLanguageES();
    void OnClickLanguagePR();
    void OnClickLanguageDE();
    void OnClickLanguageFR();
    void OnClickLanguageIT();
    void OnClickLanguageKR();
    void OnClickLanguageJP();
    void ShowRate();
    void OnRateYesClick();
    void OnRateNoClick();
    void OnLeaderboardClick();
    void ShowDialogLogin();
    void HideDialogLogin();
    void OnLoginClick();
    void ShowNoInternet();
    void HideNoInternet();
    void ShowConsentError();
    void HideConsentError();
    void OnClickPrivacyPolicy();
    void OnClickTestResetConsent();

private:
    // Shows or hides `dialog` and then sets its flag of Controls to match.
    void SwitchDialog(const Dialog& dialog, bool Controls::*flag, bool shown);

    void SetPlaying(bool playing);
    void ResetRunCounters();
    // The wall of the current level placed afresh and free, the counters at 0, aiming on.
    void PlayCurrentLevel();
    // Stores the run, sets up a fresh one behind the menu with the wall frozen, menu canvas on.
    void LeaveRunForMenu();
    void ResetEndlessSeries();
    void SendLevelQuit();
    // The shown ball when the price table has it; nothing, with an error line, otherwise.
    std::optional<int> ShownBallForSale();
    void MoveToNextLevel(const ResourceManager& counts);
    void ShowCurrentLevelRow();
    // Asks the video component on the object tagged "ads" for a video of `rewardType`.
    void ShowAd(int rewardType);
    MenuLinks Links();
    // Hands a configured link, and nothing else, to the platform's link opener.
    void OpenLink(const std::string& url);
    void ChooseLanguage(const std::string& code);
    engine::ConsentService* Consent();
};

}  // namespace Graniteworks
