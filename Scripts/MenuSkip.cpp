// The offer to skip a level that the player keeps replaying, for coins or for a video.
#include "CoinBalance.h"
#include "Controls.h"
#include "Menu.h"
#include "MenuDialogs.h"
#include "PlayerManager.h"
#include "ResourceManager.h"
#include "SafeNumbers.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/StoreTransaction.h"

namespace Graniteworks {

using MenuDialogs::Internal;
using MenuDialogs::kWho;

namespace {
constexpr int kRewardSkipLevel = 2;
}

// Declining starts the count of tries afresh.
void Menu::HideSkipLvlDialog() {
    scene().store().SetInt("gwk_restartCounter", 0);
    SwitchDialog(MenuDialogs::kSkipLvl, &Controls::skipLvlDialog, false);
}

// Only the gold button's interactable state guards the price; the coins are not tested again.
void Menu::OnClickSkip() {
    auto* run = Internal<PlayerManager>(scene(), "PlayerManager");
    if (!run) return;
    engine::StoreTransaction purchase(scene().store());
    ChangeCoins(scene(), -static_cast<long long>(run->skipCost), kWho);
    SkipLvl();
}

void Menu::OnClickSkipForAd() {
    ShowAd(kRewardSkipLevel);
}

void Menu::SkipLvl() {
    engine::KeyValueStore& store = scene().store();
    engine::StoreTransaction skip(store);
    store.SetInt("gwk_restartCounter", 0);
    HideSkipLvlDialog();
    auto* run = Internal<PlayerManager>(scene(), "PlayerManager");
    if (run) run->SaveStats();
    if (auto* counts = Internal<ResourceManager>(scene(), "ResourceManager")) MoveToNextLevel(*counts);
    if (run) run->SetUpOnStart();
    PlayCurrentLevel();
}

// One level on in the standard mode, unlocking it if needed; the last level of a stage leads to
// the next stage, and the last of the last stage back to its first level.
void Menu::MoveToNextLevel(const ResourceManager& counts) {
    engine::KeyValueStore& store = scene().store();
    int stage = store.GetInt("gwk_currentStage");
    const std::string stageNo = std::to_string(stage);
    int maxLevel = store.GetInt("gwk_maxLvlStg" + stageNo);
    int maxStage = store.GetInt("gwk_maxStg");
    int level = store.GetInt("gwk_currentLvlStg" + stageNo);
    int nextLevel = level < counts.maxLvlCount ? level + 1 : 1;
    int nextStage = stage;
    if (stage < counts.maxStgCount && level == counts.maxLvlCount) {
        nextStage = stage + 1;
        nextLevel = 1;
    }
    if (nextStage > maxStage) {
        store.SetInt("gwk_maxStg", SaturatingAdd(stage, 1));
    } else if (nextLevel > maxLevel) {
        store.SetInt("gwk_maxLvlStg" + stageNo, SaturatingAdd(maxLevel, 1));
        store.SetInt("gwk_showLevelDialog", 0);
    }
    store.SetInt("gwk_currentStage", nextStage);
    store.SetInt("gwk_currentLvlStg" + std::to_string(nextStage), nextLevel);
}

}  // namespace Graniteworks
