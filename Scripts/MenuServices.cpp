// The rate dialog, the leaderboard with its sign-in dialog, the no-internet notice, and the
// privacy actions on the advertising consent service.
#include "Controls.h"
#include "Leaderboard.h"
#include "Menu.h"
#include "MenuDialogs.h"
#include "MenuLinks.h"
#include "engine/services/Consent.h"
#include "engine/storage/KeyValueStore.h"

namespace Graniteworks {

using MenuDialogs::Internal;
using MenuDialogs::kWho;

void Menu::ShowRate() {
    SwitchDialog(MenuDialogs::kRate, &Controls::rateDialogActive, true);
}

// Either answer stops the review requests for good.
void Menu::OnRateNoClick() {
    scene().store().SetInt("gwk_rated", 1);
    SwitchDialog(MenuDialogs::kRate, &Controls::rateDialogActive, false);
}

void Menu::OnRateYesClick() {
    scene().store().SetInt("gwk_rated", 1);
    OpenLink(Links().marketURL);
    OnRateNoClick();
}

void Menu::OnLeaderboardClick() {
    auto* leaderboard = Internal<Leaderboard>(scene(), "Leaderboard");
    if (!leaderboard) return;
    if (!leaderboard->IsAuthenticated()) {
        ShowDialogLogin();
        return;
    }
    engine::KeyValueStore& store = scene().store();
    leaderboard->OnAddScoreToLeaderBoard(store.GetInt("gwk_CoinsAllTime"));
    leaderboard->OnShowLeaderBoard();
    // From now on the start-up signs in by itself.
    store.SetInt("gwk_signedGooglePlay", 1);
}

void Menu::ShowDialogLogin() {
    SwitchDialog(MenuDialogs::kLogin, &Controls::loginDialogActive, true);
}
void Menu::HideDialogLogin() {
    SwitchDialog(MenuDialogs::kLogin, &Controls::loginDialogActive, false);
}

// Neither hides the dialog nor shows the leaderboard: a later press of the leaderboard button does.
void Menu::OnLoginClick() {
    if (auto* leaderboard = Internal<Leaderboard>(scene(), "Leaderboard")) leaderboard->LogIn();
}

void Menu::ShowNoInternet() {
    SwitchDialog(MenuDialogs::kNoInternet, &Controls::noInternetDialogActive, true);
}
void Menu::HideNoInternet() {
    SwitchDialog(MenuDialogs::kNoInternet, &Controls::noInternetDialogActive, false);
}

// No flag: the back key leaves this notice alone.
void Menu::ShowConsentError() {
    SetDialogShown(scene(), MenuDialogs::kConsentError, true, kWho);
}
void Menu::HideConsentError() {
    SetDialogShown(scene(), MenuDialogs::kConsentError, false, kWho);
}

engine::ConsentService* Menu::Consent() {
    engine::ConsentService* consent = scene().platform().consent;
    if (!consent) scene().log().LogError("Menu: no consent service on this platform");
    return consent;
}

void Menu::OnClickPrivacyPolicy() {
    engine::ConsentService* consent = Consent();
    if (!consent) return;
    engine::DebugLog& log = scene().log();
    consent->ShowIfRequired([&log](const std::optional<std::string>& error) {
        if (error) log.LogError("Consent form could not be shown: " + *error);
    });
}

// A test aid: the next privacy request asks again.
void Menu::OnClickTestResetConsent() {
    if (engine::ConsentService* consent = Consent()) consent->Reset();
}

}  // namespace Graniteworks
