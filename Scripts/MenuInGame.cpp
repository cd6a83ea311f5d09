// The in-game menu: pause and resume, restart, the two ways back to the main menu, and the quit
// question; and the steps that every start or end of an attempt shares.
#include "BrickManager.h"
#include "Controls.h"
#include "Menu.h"
#include "MenuDialogs.h"
#include "PlayerManager.h"
#include "engine/core/Application.h"
#include "engine/services/Analytics.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/StoreTransaction.h"

namespace Graniteworks {

using MenuDialogs::Internal;

void Menu::PauseGame() {
    if (auto* run = Internal<PlayerManager>(scene(), "PlayerManager")) run->Pause();
    ShowPauseDialog();
}

void Menu::ResumeGame() {
    if (auto* run = Internal<PlayerManager>(scene(), "PlayerManager")) run->Resume();
    HidePauseDialog();
}

void Menu::ShowPauseDialog() {
    SwitchDialog(MenuDialogs::kPause, &Controls::pauseDialogActive, true);
}
void Menu::HidePauseDialog() {
    SwitchDialog(MenuDialogs::kPause, &Controls::pauseDialogActive, false);
}

void Menu::OnRestartClick() {
    engine::StoreTransaction results(scene().store());
    if (auto* run = Internal<PlayerManager>(scene(), "PlayerManager")) {
        run->SaveStats();
        run->SetUpOnStart();
    }
    PlayCurrentLevel();
}

void Menu::OnMenuClick() {
    SendLevelQuit();
    ResetEndlessSeries();
    LeaveRunForMenu();
    engine::KeyValueStore& store = scene().store();
    // Set by a run that unlocked a level, cleared once its banner has slid away: only in between
    // does the way back open the level map by itself.
    if (store.GetInt("gwk_showLevelDialog") == 1) {
        ShowLevels();
        store.SetInt("gwk_showLevelDialog", 0);
    }
    SetPlaying(false);
    if (auto* run = Internal<PlayerManager>(scene(), "PlayerManager")) run->ActivateChooseCamera();
}

void Menu::QuitToMenu() {
    SendLevelQuit();
    HidePauseDialog();
    LeaveRunForMenu();
    // After the set-up, so that it still sees the endless series of the abandoned run.
    ResetEndlessSeries();
    SetPlaying(false);
    if (auto* run = Internal<PlayerManager>(scene(), "PlayerManager")) run->ActivateChooseCamera();
}

void Menu::OnExitClick() {
    SwitchDialog(MenuDialogs::kExit, &Controls::exitDialogActive, true);
}
void Menu::OnExitNoClick() {
    SwitchDialog(MenuDialogs::kExit, &Controls::exitDialogActive, false);
}
// The run manager keeps a result screen that is still open when the game quits.
void Menu::OnExitYesClick() {
    scene().application().Quit();
}

// Steps shared by the handlers that start or leave an attempt.

void Menu::ResetRunCounters() {
    if (auto* bricks = Internal<BrickManager>(scene(), "BrickManager")) {
        bricks->bricksMoved = 0;
        bricks->score = 0;
    }
}

void Menu::SetPlaying(bool playing) {
    MenuDialogs::SetControlsFlag(scene(), &Controls::isPlaying, playing);
}

void Menu::PlayCurrentLevel() {
    ResetRunCounters();
    if (auto* bricks = Internal<BrickManager>(scene(), "BrickManager")) {
        bricks->PrepareCurrentLevel();
        bricks->UnfreezeLvl();
    }
    SetPlaying(true);
}

void Menu::LeaveRunForMenu() {
    engine::StoreTransaction results(scene().store());
    if (auto* run = Internal<PlayerManager>(scene(), "PlayerManager")) {
        run->SaveUnlockedLvl();
        run->SaveStats();
        run->SetUpOnStart();
    }
    ResetRunCounters();
    if (auto* bricks = Internal<BrickManager>(scene(), "BrickManager")) {
        bricks->PrepareCurrentLevel();
        bricks->FreezeLvl();
    }
    SetMenuCanvasShown(true);
}

void Menu::ResetEndlessSeries() {
    engine::KeyValueStore& store = scene().store();
    store.SetInt("gwk_currentStageEndless", 1);
    store.SetInt("gwk_endlessPlayClicks", 0);
}

void Menu::SendLevelQuit() {
    auto* bricks = Internal<BrickManager>(scene(), "BrickManager");
    if (!bricks) return;
    int stage = bricks->GetCurrentStage(), level = bricks->GetCurrentLevel();
    engine::KeyValueStore& store = scene().store();
    // Only the first stage of the standard mode, and only for installs that began with this funnel.
    if (stage != 1 || store.GetInt("gwk_gameType") != 1 || store.GetInt("gwk_funnel_v1_43") != 1) return;
    if (engine::AnalyticsReporter* analytics = scene().platform().analytics)
        analytics->LevelQuit(level);
    else
        scene().log().LogError("Menu: no analytics reporter on this platform; level quit not sent");
}

}  // namespace Graniteworks
