/*
 * Fills the engine's component registry, so that names in the scene data lead to C++ classes,
 * their members and their methods. One function does it in a single pass: a kind is registered
 * under a name, and calls chained onto that registration add the members a scene may set and, for
 * a few kinds, a place in the start sequence. The methods of Menu that buttons call by name follow
 * from a table, after Menu itself is registered. The code keeps no state of its own; what links it
 * to the scenes is the strings, which the compiler cannot check against the scene data.
 */
#include "GameKinds.h"

#include "AimGuide.h"
#include "AppReview.h"
#include "Brick.h"
#include "BrickClacks.h"
#include "BrickImpact.h"
#include "BrickManager.h"
#include "Controls.h"
#include "Dreifuoti.h"
#include "Finger.h"
#include "FinishZone.h"
#include "FinishZoneFit.h"
#include "Leaderboard.h"
#include "LvlUnlockedAnim.h"
#include "Menu.h"
#include "MenuTranslate.h"
#include "PlayerManager.h"
#include "PrizeWheel.h"
#include "ResourceManager.h"
#include "RewardedAdController.h"
#include "Rotate.h"
#include "RunInfo.h"
#include "Scale.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/world/Camera.h"
#include "engine/world/ParticleSystem.h"

using engine::ComponentRegistry;

namespace {
// Every brick records its rest pose before the level manager resets the first wall; the start-up
// (at the default order) fills the store and tags the ball in play before the level manager reads
// the game type and the run manager looks the ball up.
constexpr int kBricksStart = -1;
// The numbers rise in start order: bricks at -1, then the kinds that give no order, then 1 and 2.
// A kind whose Start needs the level manager's Start to have run must therefore ask for more than
// 1.
constexpr int kLevelManagerStarts = 1;
// One above the level manager, so that the first wall has been prepared by the time the run
// manager starts. Given the same number, the two would no longer state which goes first.
constexpr int kRunManagerStarts = 2;
}  // namespace

// Unqualified class names are looked up at global scope until the using directive half-way down,
// which is why ResourceManager, a Graniteworks class needed earlier, has its own using
// declaration. Below the directive both scopes are searched, so a class name present in both would
// be ambiguous and fail to compile.
void RegisterGameKinds(ComponentRegistry& r) {
    using Graniteworks::ResourceManager;
    // Each string is the name the scene data uses, while the member pointer beside it is checked
    // by the compiler. Renaming a member therefore only needs the pointer changed; changing the
    // string also means changing every scene that uses it.
    r.Register<ResourceManager>("ResourceManager")
        .Field("soundOn", &ResourceManager::soundOn)
        .Field("soundOff", &ResourceManager::soundOff);
    r.Register<MenuTranslate>("MenuTranslate");
    r.Register<Leaderboard>("Leaderboard")
        .Field("leaderboardId", &Leaderboard::leaderboardId)
        .Field("debugingIsOn", &Leaderboard::debugingIsOn);
    r.Register<AppReview>("AppReview");
    r.Register<Rotate>("Rotate").Field("rotateSpeed", &Rotate::rotateSpeed).Field("axis", &Rotate::axis);
    r.Register<Scale>("Scale").Field("scaleGreitis", &Scale::scaleGreitis);
    // The range field is a divisor, so it works backwards: 400 in place of the default 200 halves
    // the step of each frame and makes the drift smaller.
    r.Register<Dreifuoti>("Dreifuoti")
        .Field("dreifavimoGreitis", &Dreifuoti::dreifavimoGreitis)
        .Field("dreifavimoDiapazonas", &Dreifuoti::dreifavimoDiapazonas)
        .Field("dreifavimoKryptis", &Dreifuoti::dreifavimoKryptis);
    // No field is offered: the hold time is a const member, and the other members are the
    // animation's running state.
    r.Register<LvlUnlockedAnim>("LvlUnlockedAnim");

    using namespace Graniteworks;
    r.Register<Brick>("Brick").StartOrder(kBricksStart);
    // Only the two button sprites come from the scene. The playing spot stg1 is left to code, and
    // FinishZoneFit compares wall positions with it, so both classes follow a change made there.
    r.Register<BrickManager>("BrickManager")
        .Field("pirkimas", &BrickManager::pirkimas)
        .Field("pirkimas_neapibreztas", &BrickManager::pirkimas_neapibreztas)
        .StartOrder(kLevelManagerStarts);
    r.Register<FinishZone>("FinishZone");
    // Starts before the level manager, which works because its Start only looks components up; the
    // wall's name and the playing spot are first read in Update. The height set here is used when
    // there is no wall or no brick rises above the zone: 2 gives a box 2 high centred at 1.
    r.Register<FinishZoneFit>("FinishZoneFit").Field("emptyHeight", &FinishZoneFit::emptyHeight);
    r.Register<BrickImpact>("BrickImpact")
        .Field("dust", &BrickImpact::dust)
        .Field("chips", &BrickImpact::chips)
        .Field("dustCount", &BrickImpact::dustCount)
        .Field("chipCount", &BrickImpact::chipCount);
    r.Register<BrickClacks>("BrickClacks")
        .Field("minImpulse", &BrickClacks::minImpulse)
        .Field("fullImpulse", &BrickClacks::fullImpulse)
        .Field("maxVoices", &BrickClacks::maxVoices)
        .Field("clackSeconds", &BrickClacks::clackSeconds)
        .Field("referenceSize", &BrickClacks::referenceSize);
    r.Register<PlayerManager>("PlayerManager")
        .Field("mainCamera", &PlayerManager::mainCamera)
        .Field("initCamera", &PlayerManager::initCamera)
        .Field("finishCamera", &PlayerManager::finishCamera)
        .Field("chooseCamera", &PlayerManager::chooseCamera)
        .Field("sucessCanvas", &PlayerManager::sucessCanvas)
        .Field("failCanvas", &PlayerManager::failCanvas)
        .Field("gameplayCanvas", &PlayerManager::gameplayCanvas)
        .Field("property1", &PlayerManager::property1)
        .Field("property2", &PlayerManager::property2)
        .Field("property3", &PlayerManager::property3)
        .Field("property4", &PlayerManager::property4)
        .Field("property5", &PlayerManager::property5)
        .Field("property6", &PlayerManager::property6)
        .Field("property7", &PlayerManager::property7)
        .Field("property8", &PlayerManager::property8)
        .Field("property9", &PlayerManager::property9)
        .Field("property10", &PlayerManager::property10)
        .Field("sizePropertyImage", &PlayerManager::sizePropertyImage)
        .Field("revwardedVideoSprite", &PlayerManager::revwardedVideoSprite)
        .Field("disabledVideoSprite", &PlayerManager::disabledVideoSprite)
        .StartOrder(kRunManagerStarts);
    // The dialog flags and aiming values are public for other classes but change during play, so
    // they are not offered to the scene. The banner area is in screen pixels and does not scale
    // with the world.
    r.Register<Controls>("Controls").Field("bannerArea", &Controls::bannerArea);
    // Finger is a global class, still found below the using directive. Its speed is not offered as
    // a field, so a scene cannot change the default of 200.
    r.Register<Finger>("Finger");
    r.Register<AimGuide>("AimGuide")
        .Field("startAhead", &AimGuide::startAhead)
        .Field("lift", &AimGuide::lift)
        .Field("spacing", &AimGuide::spacing)
        .Field("strongestForce", &AimGuide::strongestForce)
        .Field("firmShare", &AimGuide::firmShare)
        .Field("workPerFrame", &AimGuide::workPerFrame)
        .Field("weakMaterial", &AimGuide::weakMaterial)
        .Field("mediumMaterial", &AimGuide::mediumMaterial)
        .Field("strongMaterial", &AimGuide::strongMaterial);
    r.Register<RunInfo>("RunInfo")
        .Field("clearedColor", &RunInfo::clearedColor)
        .Field("notClearedColor", &RunInfo::notClearedColor);
    // Every level and mode button carries its own Menu, and these values are ordinary members, so
    // a price or link set on one instance does not reach the others.
    r.Register<Menu>("Menu")
        .Field("ballCost", &Menu::ballCost)
        .Field("grayColor", &Menu::grayColor)
        .Field("yellowColor", &Menu::yellowColor)
        .Field("fbLink", &Menu::fbLink)
        .Field("twitterLink", &Menu::twitterLink)
        .Field("gPlusLink", &Menu::gPlusLink)
        .Field("marketURL", &Menu::marketURL);
    // The pointer type admits only public, non-const methods that take nothing and return nothing.
    // StartAttempt and GetBallCost cannot be listed for that reason, and a handler that needs a
    // choice gets it otherwise: OnLvlClick reads its object's name, and each language has its own
    // method. Controls names the back key's handlers in the same way, so a renamed entry has to be
    // renamed there too.
    const std::pair<const char*, void (Menu::*)()> menuHandlers[] = {
        // In-game menu.
        {"PauseGame", &Menu::PauseGame},
        {"ResumeGame", &Menu::ResumeGame},
        {"ShowPauseDialog", &Menu::ShowPauseDialog},
        {"HidePauseDialog", &Menu::HidePauseDialog},
        {"OnRestartClick", &Menu::OnRestartClick},
        {"OnMenuClick", &Menu::OnMenuClick},
        {"QuitToMenu", &Menu::QuitToMenu},
        {"OnExitClick", &Menu::OnExitClick},
        {"OnExitYesClick", &Menu::OnExitYesClick},
        {"OnExitNoClick", &Menu::OnExitNoClick},
        // Play flow and level map.
        {"OnPlayClick", &Menu::OnPlayClick},
        {"OnClickLevelType", &Menu::OnClickLevelType},
        {"ShowLevels", &Menu::ShowLevels},
        {"HideLevels", &Menu::HideLevels},
        {"CheckLevels", &Menu::CheckLevels},
        {"OnStageLeftClick", &Menu::OnStageLeftClick},
        {"OnStageRightClick", &Menu::OnStageRightClick},
        {"OnLvlClick", &Menu::OnLvlClick},
        {"OnClickNextLevel", &Menu::OnClickNextLevel},
        // Ball chooser.
        {"OnBallClick", &Menu::OnBallClick},
        {"OnBallClickBack", &Menu::OnBallClickBack},
        {"OnBallLeftClick", &Menu::OnBallLeftClick},
        {"OnBallRightClick", &Menu::OnBallRightClick},
        {"CheckBallsLocked", &Menu::CheckBallsLocked},
        {"OnUnlockClick", &Menu::OnUnlockClick},
        {"OnUnlockYesClick", &Menu::OnUnlockYesClick},
        {"OnUnlockNoClick", &Menu::OnUnlockNoClick},
        {"ShowBallUnlockDialog", &Menu::ShowBallUnlockDialog},
        {"HideBallUnlockDialog", &Menu::HideBallUnlockDialog},
        {"ShowNotEnoughtBallUnlock", &Menu::ShowNotEnoughtBallUnlock},
        {"HideNotEnoughtBallUnlock", &Menu::HideNotEnoughtBallUnlock},
        {"ShowLockedBallUnlock", &Menu::ShowLockedBallUnlock},
        {"HideLockedBallUnlock", &Menu::HideLockedBallUnlock},
        // Reward dialogs.
        {"HideSuccessButtons", &Menu::HideSuccessButtons},
        {"ShowSuccessButtons", &Menu::ShowSuccessButtons},
        {"HideClaimButtons", &Menu::HideClaimButtons},
        {"OnClickClaim", &Menu::OnClickClaim},
        {"OnClickClaimDouble", &Menu::OnClickClaimDouble},
        {"OnWatchAdClick", &Menu::OnWatchAdClick},
        {"OnWatchAdNoClick", &Menu::OnWatchAdNoClick},
        {"OnClickPrize", &Menu::OnClickPrize},
        {"ShowWheelDialog", &Menu::ShowWheelDialog},
        {"HideWheelDialog", &Menu::HideWheelDialog},
        {"SpinWheel", &Menu::SpinWheel},
        {"HidePrizeDialog", &Menu::HidePrizeDialog},
        {"ShowSkipLvlDialog", &Menu::ShowSkipLvlDialog},
        {"HideSkipLvlDialog", &Menu::HideSkipLvlDialog},
        {"OnClickSkip", &Menu::OnClickSkip},
        {"OnClickSkipForAd", &Menu::OnClickSkipForAd},
        {"SkipLvl", &Menu::SkipLvl},
        {"OnAdWatchClick", &Menu::OnAdWatchClick},
        {"OnAdWatchBackClick", &Menu::OnAdWatchBackClick},
        // Service dialogs.
        {"OnMoreClick", &Menu::OnMoreClick},
        {"OnMoreBackClick", &Menu::OnMoreBackClick},
        {"OnSoundClick", &Menu::OnSoundClick},
        {"OnFbClick", &Menu::OnFbClick},
        {"OnTwitterClick", &Menu::OnTwitterClick},
        {"OnGooglePlusClick", &Menu::OnGooglePlusClick},
        {"OnClickLanguage", &Menu::OnClickLanguage},
        {"OnClickCancelLanguage", &Menu::OnClickCancelLanguage},
        {"OnClickLanguageEN", &Menu::OnClickLanguageEN},
        {"OnClickLanguageRU", &Menu::OnClickLanguageRU},
        {"OnClickLanguageES", &Menu::OnClickLanguageES},
        {"OnClickLanguagePR", &Menu::OnClickLanguagePR},
        {"OnClickLanguageDE", &Menu::OnClickLanguageDE},
        {"OnClickLanguageFR", &Menu::OnClickLanguageFR},
        {"OnClickLanguageIT", &Menu::OnClickLanguageIT},
        {"OnClickLanguageKR", &Menu::OnClickLanguageKR},
        {"OnClickLanguageJP", &Menu::OnClickLanguageJP},
        {"ShowRate", &Menu::ShowRate},
        {"OnRateYesClick", &Menu::OnRateYesClick},
        {"OnRateNoClick", &Menu::OnRateNoClick},
        {"OnLeaderboardClick", &Menu::OnLeaderboardClick},
        {"ShowDialogLogin", &Menu::ShowDialogLogin},
        {"HideDialogLogin", &Menu::HideDialogLogin},
        {"OnLoginClick", &Menu::OnLoginClick},
        {"ShowNoInternet", &Menu::ShowNoInternet},
        {"HideNoInternet", &Menu::HideNoInternet},
        {"ShowConsentError", &Menu::ShowConsentError},
        {"HideConsentError", &Menu::HideConsentError},
        {"OnClickPrivacyPolicy", &Menu::OnClickPrivacyPolicy},
        {"OnClickTestResetConsent", &Menu::OnClickTestResetConsent},
    };
    // The first argument has to match the kind name Menu is registered under: the entry
    // OnExitClick is what a button calls Menu.OnExitClick. A pointer to a member is stored, not a
    // bound object, which leaves room for the handler to run on a button's own instance. A method
    // added to Menu but not to the table still compiles, yet has no name here for a button to use.
    for (const auto& [method, handler] : menuHandlers) r.Handler("Menu", method, handler);
    r.Register<PrizeWheel>("PrizeWheel");
    r.Register<RewardedAdController>("RewardedAdController");
}
