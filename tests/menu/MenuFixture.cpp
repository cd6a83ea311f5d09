/*
 * Builds a scene on the run fixture in which the menu's dialogs have their objects, then ties
 * buttons to handlers by name so that tests drive the menu with clicks. The constructor works in a
 * fixed order: objects, components on them, handler names, and the scene's start last. A test that
 * must change a service or an object before the start passes false for `begin` and calls Begin
 * itself. The small methods below act on that scene or read it back.
 */
#include "menu/MenuFixture.h"

#include <span>

#include "MenuDialogs.h"
#include "engine/core/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/DialogButtonHandlers.h"

using namespace menutest;
using Graniteworks::Dialog;

namespace {

// The scene's bindings besides the dialogs' (support/DialogButtonHandlers.h): button object,
// handler. The mode and level buttons call their own object's instance; all others the main
// instance on "Internal".
const std::pair<const char*, const char*> kMenuButtonHandlers[] = {
    {"PlayButton", "OnPlayClick"},
    {"MapButton", "ShowLevels"},
};

void AddDialog(engine::Scene& scene, const Dialog& dialog) {
    for (const std::string& name : dialog.images) EnsureUi(scene, name, kImage);
    for (const std::string& name : dialog.buttons) EnsureUi(scene, name, kImage | kButton);
    for (const std::string& name : dialog.texts) EnsureUi(scene, name, kText);
}

}  // namespace

MenuFixture::MenuFixture(bool begin, const std::string& assetsDir) : RunFixture(false) {
    engine::Scene& s = *scene;
    s.application().assetsDir = assetsDir;
    namespace d = Graniteworks::MenuDialogs;
    for (const Dialog* dialog :
         {&d::kExit, &d::kPause, &d::kUnlockBall, &d::kNotEnoughtBall, &d::kLockedBall, &d::kWatchAd,
          &d::kWheelFace, &d::kWheelSpin, &d::kPrize, &d::kAdWarning, &d::kSettings, &d::kLanguage, &d::kRate,
          &d::kLogin, &d::kNoInternet, &d::kConsentError})
        AddDialog(s, *dialog);
    // The count must match the loop to 100 further down, which looks up each "ButtonLvl" object by
    // name.
    AddDialog(s, d::Levels(100));
    AddDialog(s, d::LevelLocks(100));
    EnsureUi(s, "WheelText", kText);
    EnsureUi(s, "PlayButton", kImage | kButton);
    wheel = &Object("PrizeWheelFonasImage").AddComponent<PrizeWheel>();
    engine::GameObject& adsObject = s.CreateObject("Ads");
    adsObject.SetTag("ads");
    ads = &adsObject.AddComponent<RewardedAdController>();

    // Looks each button up by name, so the dialogs must have been added before a table is bound.
    auto bind = [this](std::span<const std::pair<const char*, const char*>> table) {
        for (const auto& [button, handler] : table) {
            auto& b = Get<engine::Button>(button);
            b.onClick = std::string("Menu.") + handler;
            b.onClickTarget = "Internal";
        }
    };
    bind(kMenuButtonHandlers);
    bind(kDialogButtonHandlers);
    for (const char* mode :
         {"ButtonTypeStandard", "ButtonTypeRandom", "ButtonTypeEndless", "ButtonTypeDaily"}) {
        // The handler picks the mode from the name of the object its instance sits on, so each
        // mode button needs a Menu of its own.
        Object(mode).AddComponent<Graniteworks::Menu>();
        Get<engine::Button>(mode).onClick = "Menu.OnClickLevelType";
    }
    for (int n = 1; n <= 100; ++n) {
        const std::string name = "ButtonLvl" + std::to_string(n);
        Object(name).AddComponent<Graniteworks::Menu>();
        Get<engine::Button>(name).onClick = "Menu.OnLvlClick";
    }
    // The menu's own buttons are there from the start.
    for (const char* name : {"PlayButton", "MapButton"}) {
        Get<engine::Button>(name).SetEnabled(true);
        Get<engine::Image>(name).SetEnabled(true);
    }
    if (begin) Begin();
}

bool MenuFixture::Click(const std::string& button) {
    return Get<engine::Button>(button).Click();
}

void MenuFixture::Back() {
    input.BackKey();
    Frames(1);
}

std::string MenuFixture::TextOf(const std::string& name) const {
    return Get<engine::Text>(name).text;
}

bool MenuFixture::MenuCanvasOn() const {
    return On<engine::Canvas>("Canvas");
}

// Sets the result directly instead of playing: coins and multiplier first, then play ends, and
// only then is the menu told.
void MenuFixture::FinishRun(int coins, int multiplier) {
    run->coinsLast = coins;
    run->daugiklis = multiplier;
    controls->isPlaying = false;
    // Despite its name this call leaves the claim offer showing and the restart and menu buttons
    // hidden, which the reward tests check right after it.
    menu->HideSuccessButtons();
}
