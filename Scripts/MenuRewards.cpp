// The result screen's claims, the prize wheel for a video, and the service notice.
#include "Controls.h"
#include "Menu.h"
#include "MenuDialogs.h"
#include "PlayerManager.h"
#include "PrizeWheel.h"
#include "RewardedAdController.h"

namespace Graniteworks {

using MenuDialogs::Internal;
using MenuDialogs::kWho;

namespace {
// Videos are requested by a reward number, and ShowAd hands that number to the ad controller;
// nothing here pays a reward at the moment of the click. A plain claim swaps the claim buttons for
// the leave buttons and lets the run manager go on. The wheel is shown in two parts, of which only
// the spin part carries the prizeDialogActive flag.
constexpr int kRewardWheelSpin = 1, kRewardDoubleClaim = 3;

PrizeWheel* Wheel(engine::Scene& scene) {
    return engine::RequireNamed<PrizeWheel>(scene, "PrizeWheelFonasImage", "PrizeWheel", kWho);
}
}  // namespace

void Menu::ShowAd(int rewardType) {
    if (auto* ads =
            engine::RequireWithTag<RewardedAdController>(scene(), "ads", "RewardedAdController", kWho))
        ads->ShowAd(rewardType);
}

void Menu::ShowSuccessButtons() {
    SetDialogShown(scene(), MenuDialogs::kLeaveButtons, true, kWho);
    SetDialogShown(scene(), MenuDialogs::kClaimButtons, false, kWho);
}

void Menu::OnClickClaim() {
    ShowSuccessButtons();
    if (auto* run = Internal<PlayerManager>(scene(), "PlayerManager")) {
        run->AnimateOverall();
        run->ShowNextLvl();
    }
}

// The claim buttons stay up, since ShowSuccessButtons is not called on this path.
void Menu::OnClickClaimDouble() {
    ShowAd(kRewardDoubleClaim);
}

void Menu::OnWatchAdClick() {
    SetDialogShown(scene(), MenuDialogs::kWatchAd, true, kWho);
}
void Menu::OnWatchAdNoClick() {
    SetDialogShown(scene(), MenuDialogs::kWatchAd, false, kWho);
}
void Menu::OnClickPrize() {
    ShowAd(kRewardWheelSpin);
}

void Menu::ShowWheelDialog() {
    // The face goes through SetDialogShown, which is given no flag; the SwitchDialog call after it
    // sets the one flag that stands for the whole wheel.
    SetDialogShown(scene(), MenuDialogs::kWheelFace, true, kWho);
    SwitchDialog(MenuDialogs::kWheelSpin, &Controls::prizeDialogActive, true);
}

// Closes the prize over the wheel too; the way out of the wheel once its one spin is used.
void Menu::HideWheelDialog() {
    SetDialogShown(scene(), MenuDialogs::kWheelFace, false, kWho);
    SetDialogShown(scene(), Dialog{.texts = {"WheelText"}}, false, kWho);
    HidePrizeDialog();
    if (PrizeWheel* wheel = Wheel(scene())) wheel->ResetWheel();
    SwitchDialog(MenuDialogs::kWheelSpin, &Controls::prizeDialogActive, false);
}

void Menu::SpinWheel() {
    if (PrizeWheel* wheel = Wheel(scene())) wheel->ActivateWheel();
}

// Leaves prizeDialogActive as it is, because that flag belongs to the wheel underneath;
// HideWheelDialog clears it.
void Menu::HidePrizeDialog() {
    SetDialogShown(scene(), MenuDialogs::kPrize, false, kWho);
}

void Menu::OnAdWatchClick() {
    SwitchDialog(MenuDialogs::kAdWarning, &Controls::serviceNotAvailableDialogActive, true);
}
void Menu::OnAdWatchBackClick() {
    SwitchDialog(MenuDialogs::kAdWarning, &Controls::serviceNotAvailableDialogActive, false);
}

}  // namespace Graniteworks
