// From the main menu into a level and from one level to the next: play, the mode buttons, the
// level map with its stage arrows and level buttons, and the result screen's next level.
#include <charconv>
#include <string_view>
#include <utility>

#include "BrickManager.h"
#include "Controls.h"
#include "Menu.h"
#include "MenuDialogs.h"
#include "MenuTranslate.h"
#include "PlayerManager.h"
#include "ResourceManager.h"
#include "SafeNumbers.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/StoreTransaction.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/world/ParticleSystem.h"

namespace Graniteworks {

using MenuDialogs::Internal;
using MenuDialogs::kWho;

namespace {
// These match the values stored in gwk_gameType. The daily button's 4 has no constant because no
// branch here treats it apart.
constexpr int kStandard = 1, kRandom = 2, kEndless = 3;
constexpr std::string_view kLevelButtonPrefix = "ButtonLvl";

// A missing manager counts as 0 levels, which leaves the loops and name lists built from it empty.
int LevelCount(engine::Scene& scene) {
    auto* counts = Internal<ResourceManager>(scene, "ResourceManager");
    return counts ? counts->maxLvlCount : 0;
}

// The addition saturates, so a counter at the top of the int range stays there instead of
// overflowing.
void AddToKey(engine::KeyValueStore& store, const std::string& key, int amount) {
    store.SetInt(key, SaturatingAdd(store.GetInt(key), amount));
}
}  // namespace

void Menu::OnClickLevelType() {
    const std::pair<const char*, int> types[] = {
        {"ButtonTypeStandard", 1}, {"ButtonTypeRandom", 2}, {"ButtonTypeEndless", 3}, {"ButtonTypeDaily", 4}};
    // A button whose name is not in the table selects the standard mode.
    int type = kStandard;
    for (const auto& [name, t] : types)
        if (gameObject().name() == name) type = t;
    if (auto* bricks = Internal<BrickManager>(scene(), "BrickManager")) bricks->SetGameType(type);
}

void Menu::OnPlayClick() {
    StartAttempt(PlayLevel::DrawnByMode);
}

// The order matters: the run is set up first, then the level number is settled, then the wall is
// built from it and only then freed. Playing is switched on last, when the wall stands and the
// menu is gone.
void Menu::StartAttempt(PlayLevel level) {
    engine::KeyValueStore& store = scene().store();
    if (auto* run = Internal<PlayerManager>(scene(), "PlayerManager")) run->SetUpOnStart();
    ResetRunCounters();
    auto* bricks = Internal<BrickManager>(scene(), "BrickManager");
    int type = store.GetInt("gwk_gameType");
    // The endless series counts its levels; every other mode starts the count afresh.
    if (type == kEndless)
        AddToKey(store, "gwk_endlessPlayClicks", 1);
    else
        store.SetInt("gwk_endlessPlayClicks", 0);
    // The draw comes after the set-up, which may have moved the endless series to a harder table.
    if (bricks && level == PlayLevel::DrawnByMode && (type == kRandom || type == kEndless))
        bricks->GenerateLevelNo();
    // In standard mode, or with PlayLevel::Stored, nothing was drawn above, so this builds the
    // level already in the store.
    if (bricks) bricks->PrepareCurrentLevel();
    if (auto* fire =
            engine::RequireNamed<engine::ParticleSystem>(scene(), "FireParticle", "ParticleSystem", kWho))
        fire->Stop();
    // Returning to the menu leaves the wall frozen, so it has to be released before play.
    if (bricks) bricks->UnfreezeLvl();
    SetMenuCanvasShown(false);
    AddToKey(store, "gwk_playClicked", 1);
    SetPlaying(true);
}

void Menu::OnClickNextLevel() {
    engine::KeyValueStore& store = scene().store();
    engine::StoreTransaction results(store);
    if (store.GetInt("gwk_gameType") == kEndless) AddToKey(store, "gwk_endlessPlayClicks", 1);
    // The next wall stands before the finished run is saved and reset.
    if (auto* bricks = Internal<BrickManager>(scene(), "BrickManager")) {
        bricks->GenerateLevelNo();
        bricks->PrepareCurrentLevel();
    }
    if (auto* run = Internal<PlayerManager>(scene(), "PlayerManager")) {
        run->SaveStats();
        run->SaveUnlockedLvl();
        run->SetUpOnStart();
    }
    ResetRunCounters();
    if (auto* bricks = Internal<BrickManager>(scene(), "BrickManager")) bricks->UnfreezeLvl();
    SetPlaying(true);
}

void Menu::ShowLevels() {
    // Colours, locks and clickability are brought up to date before the map appears, and the lock
    // images are shown by this call alone, as Levels leaves them out.
    CheckLevels();
    SwitchDialog(MenuDialogs::Levels(LevelCount(scene())), &Controls::levelsDialogActive, true);
    ShowCurrentLevelRow();
}

// The map opens on the row of the level the player is at, wherever the last visit left it, and
// each stage's map on that stage's own level, wherever the other stage's was scrolled to.
void Menu::ShowCurrentLevelRow() {
    engine::KeyValueStore& store = scene().store();
    // Each stage keeps its own current level: on stage 3 the key is "gwk_currentLvlStg3", and a
    // stored 12 there leads to "ButtonLvl12".
    const std::string level =
        std::to_string(store.GetInt("gwk_currentLvlStg" + std::to_string(store.GetInt("gwk_currentStage"))));
    // A map short enough to need no scroll view has none.
    engine::GameObject* viewport = scene().Find("Viewport");
    auto* view = viewport ? viewport->GetComponent<engine::ScrollRect>() : nullptr;
    engine::GameObject* button = scene().Find("ButtonLvl" + level);
    if (view && button) view->CenterOn(*button);
}

void Menu::HideLevels() {
    int count = LevelCount(scene());
    // The locks are not part of Levels, so without this line they would stay on screen after the
    // map closes.
    SetDialogShown(scene(), MenuDialogs::LevelLocks(count), false, kWho);
    SwitchDialog(MenuDialogs::Levels(count), &Controls::levelsDialogActive, false);
}

// Repaints the map for the stage in gwk_currentStage, and runs again after every stage step or
// level choice. It switches lock images on by itself, so calling it while the map is closed would
// show locks without their map.
void Menu::CheckLevels() {
    engine::Scene& s = scene();
    engine::KeyValueStore& store = s.store();
    int stage = store.GetInt("gwk_currentStage");
    const std::string stageNo = std::to_string(stage);
    auto* caption = engine::RequireNamed<engine::Text>(s, "StageText", "Text", kWho);
    auto* texts = Internal<MenuTranslate>(s, "MenuTranslate");
    if (caption && texts) caption->text = texts->stageText + " " + stageNo;
    // Levels open in order, so one number describes the stage: with 5 stored, levels 1 to 5 can be
    // clicked and 6 onwards show a lock.
    int unlocked = store.GetInt("gwk_maxLvlStg" + stageNo);
    for (int n = 1, count = LevelCount(s); n <= count; ++n) {
        const std::string no = std::to_string(n);
        bool open = n <= unlocked;
        // Every number is greyed first and the current one coloured after the loop, so the
        // previous highlight needs no tracking.
        if (auto* number = engine::RequireNamed<engine::Text>(s, "TextLvl" + no, "Text", kWho))
            number->color = grayColor;
        if (auto* lock = engine::RequireNamed<engine::Image>(s, "ImageLockLvl" + no, "Image", kWho))
            lock->SetEnabled(!open);
        // A locked level stays visible; it only cannot be clicked.
        if (auto* button = engine::RequireNamed<engine::Button>(s, "ButtonLvl" + no, "Button", kWho))
            button->interactable = open;
    }
    const std::string current = std::to_string(store.GetInt("gwk_currentLvlStg" + stageNo));
    if (auto* number = engine::RequireNamed<engine::Text>(s, "TextLvl" + current, "Text", kWho))
        number->color = yellowColor;
}

void Menu::OnStageLeftClick() {
    engine::KeyValueStore& store = scene().store();
    int stage = store.GetInt("gwk_currentStage");
    if (stage > 1) store.SetInt("gwk_currentStage", stage - 1);
    CheckLevels();
    ShowCurrentLevelRow();
}

void Menu::OnStageRightClick() {
    engine::KeyValueStore& store = scene().store();
    int stage = store.GetInt("gwk_currentStage");
    auto* counts = Internal<ResourceManager>(scene(), "ResourceManager");
    if (counts && stage < store.GetInt("gwk_maxStg") && stage < counts->maxStgCount)
        store.SetInt("gwk_currentStage", stage + 1);
    CheckLevels();
    ShowCurrentLevelRow();
}

// Only stores the choice and moves the highlight; the level starts with a later play click. The
// lock is not tested here, because CheckLevels makes the button of a locked level unclickable.
void Menu::OnLvlClick() {
    const std::string& name = gameObject().name();
    std::string_view digits = std::string_view(name);
    int level = 0;
    bool parsed = digits.starts_with(kLevelButtonPrefix);
    if (parsed) {
        digits.remove_prefix(kLevelButtonPrefix.size());
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), level);
        // The number must fill the whole rest of the name: "ButtonLvl12" gives 12, while
        // "ButtonLvl", "ButtonLvl12a" and a number too large for int are all rejected, and the
        // stored level stays unchanged.
        parsed = !digits.empty() && error == std::errc{} && end == digits.data() + digits.size();
    }
    if (!parsed) {
        scene().log().LogError("Menu: level button " + name + " is not named ButtonLvl and a level number");
        return;
    }
    engine::KeyValueStore& store = scene().store();
    // The level is filed under the stage on view, so the choices made on other stages are kept.
    store.SetInt("gwk_currentLvlStg" + std::to_string(store.GetInt("gwk_currentStage")), level);
    CheckLevels();
}

}  // namespace Graniteworks
