/*
 * Checks that the menu keeps working when objects it needs are not there. The first test invokes
 * each listed handler through the registry, under the same "Menu." names the buttons use, in a
 * scene that holds one object, and expects a logged line for nearly all of them. The second takes
 * a single object away from the full fixture and checks that the rest of its dialog still opens.
 */
#include <gtest/gtest.h>

#include "app/GameRegistry.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneRunner.h"
#include "engine/physics/MakePhysicsWorld.h"
#include "engine/platform/headless/HeadlessServices.h"
#include "engine/storage/MemoryStore.h"
#include "engine/ui/Image.h"
#include "menu/MenuFixture.h"

namespace {
// Every handler that the scene's buttons and the back key may bind, by the names they use.
const char* kHandlers[] = {
    "PauseGame",
    "ResumeGame",
    "ShowPauseDialog",
    "HidePauseDialog",
    "OnRestartClick",
    "OnMenuClick",
    "QuitToMenu",
    "OnExitClick",
    "OnExitYesClick",
    "OnExitNoClick",
    "OnPlayClick",
    "OnClickLevelType",
    "ShowLevels",
    "HideLevels",
    "CheckLevels",
    "OnStageLeftClick",
    "OnStageRightClick",
    "OnLvlClick",
    "OnClickNextLevel",
    "OnBallClick",
    "OnBallClickBack",
    "OnBallLeftClick",
    "OnBallRightClick",
    "CheckBallsLocked",
    "OnUnlockClick",
    "OnUnlockYesClick",
    "OnUnlockNoClick",
    "ShowBallUnlockDialog",
    "HideBallUnlockDialog",
    "ShowNotEnoughtBallUnlock",
    "HideNotEnoughtBallUnlock",
    "ShowLockedBallUnlock",
    "HideLockedBallUnlock",
    "HideSuccessButtons",
    "ShowSuccessButtons",
    "HideClaimButtons",
    "OnClickClaim",
    "OnClickClaimDouble",
    "OnWatchAdClick",
    "OnWatchAdNoClick",
    "OnClickPrize",
    "ShowWheelDialog",
    "HideWheelDialog",
    "SpinWheel",
    "HidePrizeDialog",
    "ShowSkipLvlDialog",
    "HideSkipLvlDialog",
    "OnClickSkip",
    "OnClickSkipForAd",
    "SkipLvl",
    "OnAdWatchClick",
    "OnAdWatchBackClick",
    "OnMoreClick",
    "OnMoreBackClick",
    "OnSoundClick",
    "OnFbClick",
    "OnTwitterClick",
    "OnGooglePlusClick",
    "OnClickLanguage",
    "OnClickCancelLanguage",
    "OnClickLanguageEN",
    "OnClickLanguageRU",
    "OnClickLanguageES",
    "OnClickLanguagePR",
    "OnClickLanguageDE",
    "OnClickLanguageFR",
    "OnClickLanguageIT",
    "OnClickLanguageKR",
    "OnClickLanguageJP",
    "ShowRate",
    "OnRateYesClick",
    "OnRateNoClick",
    "OnLeaderboardClick",
    "ShowDialogLogin",
    "HideDialogLogin",
    "OnLoginClick",
    "ShowNoInternet",
    "HideNoInternet",
    "ShowConsentError",
    "HideConsentError",
    "OnClickPrivacyPolicy",
    "OnClickTestResetConsent",
};
}  // namespace

// The handlers run one after another on the same scene and store, so each also meets whatever the
// ones before it left behind. A name that is not registered ends the test at once, since ASSERT
// returns from it.
TEST(MenuRobustness, EveryHandlerRunsOnAnEmptySceneAndNamesWhatIsMissing) {
    engine::ComponentRegistry registry;
    RegisterAllKinds(registry);
    engine::MemoryStore store;
    engine::DebugLog log;
    engine::HeadlessServices services;
    engine::Platform platform = services.MakePlatform(store, log, nullptr);
    // Handlers that report an event, open a page or ask for consent must also get by without these
    // three services.
    platform.analytics = nullptr;
    platform.links = nullptr;
    platform.consent = nullptr;
    engine::Scene scene(registry, platform, engine::MakePhysicsWorld);
    // It has the name "Internal" but no tag, so the menu's search by tag fails. The first message
    // expected at the end depends on that.
    engine::GameObject& internal = scene.CreateObject("Internal");
    internal.AddComponent<Graniteworks::Menu>();
    engine::SceneRunner(scene).Begin();
    // Stored values outside every table.
    for (const char* key : {"gwk_currentBall", "gwk_currentStage", "gwk_currentLvlStg1", "gwk_gameType"})
        store.SetInt(key, 1000);
    // Taking even one coin from the smallest int would overflow, so the handlers that spend coins
    // meet the hardest balance.
    store.SetInt("gwk_currentCoins", INT32_MIN);
    for (const char* handler : kHandlers) {
        SCOPED_TRACE(handler);
        ASSERT_TRUE(registry.HasHandler(std::string("Menu.") + handler));
        // The size is taken anew for each handler, so a line logged by an earlier one does not
        // count for it.
        std::size_t before = log.lines().size();
        EXPECT_TRUE(registry.Invoke(std::string("Menu.") + handler, internal));
        // The one handler that need not log anything here; it still has to be registered and run.
        if (std::string(handler) != "OnExitYesClick") {
            EXPECT_GT(log.lines().size(), before) << "a missing object is named";
        }
    }
    EXPECT_TRUE(log.Contains("Scene: no object tagged Internal (needed by Menu)"));
    EXPECT_TRUE(log.Contains("Scene: object not found: ExitDialog (needed by Menu)"));
}

TEST(MenuRobustness, MissingDialogObjectIsNamedAndTheRestOfTheDialogStillShows) {
    MenuFixture f(false);
    // Renamed before Begin, so the object cannot be found whether the menu looks it up at the
    // start or when the dialog opens. This is why the fixture is made with false.
    f.Object("RateImage").SetName("RateImageRenamed");
    f.Begin();
    f.menu->ShowRate();
    EXPECT_TRUE(f.LoggedErrorContaining("RateImage"));
    EXPECT_TRUE(f.Shown<engine::Image>("RateDialog"));
    EXPECT_TRUE(f.Shown<engine::Image>("RateYesButton"));
    // The flag is set although one image is missing, so the dialog still counts as open.
    EXPECT_TRUE(f.controls->rateDialogActive);
}
