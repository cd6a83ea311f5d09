/*
 * Shows and hides the menu's dialogs and keeps the ball chooser in step with the store. A dialog
 * is a set of object names whose components are switched one by one, so its objects stay in the
 * scene throughout. SwitchDialog also sets the matching flag in Controls, which is what holds the
 * aim and steers the back key. The chooser is redrawn from the stored ball number and unlock
 * marks, not from state kept here.
 */
#include "Menu.h"

#include "Controls.h"
#include "MenuDialogs.h"
#include "PlayerManager.h"
#include "ResourceManager.h"
#include "SafeNumbers.h"
#include "engine/core/Lookup.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasVisibility.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/ParticleSystem.h"

namespace Graniteworks {

namespace {
const char* kWho = "Menu";
constexpr int kBurningBall = 8;

// Switches one component of a named object; when the lookup finds none, that name is skipped and
// the rest of the dialog is still handled.
template <class T>
void SetShown(engine::Scene& scene, const std::string& name, const char* kind, bool shown,
              const std::string& who) {
    if (auto* c = engine::RequireNamed<T>(scene, name, kind, who)) c->SetEnabled(shown);
}
}  // namespace

// The dialog convention.

void SetDialogShown(engine::Scene& scene, const Dialog& dialog, bool shown, const std::string& who) {
    for (const std::string& name : dialog.images) SetShown<engine::Image>(scene, name, "Image", shown, who);
    // A button is two components, the one that takes presses and the image that draws it;
    // switching only one would leave a picture that does nothing or an unseen button.
    for (const std::string& name : dialog.buttons) {
        SetShown<engine::Button>(scene, name, "Button", shown, who);
        SetShown<engine::Image>(scene, name, "Image", shown, who);
    }
    for (const std::string& name : dialog.texts) SetShown<engine::Text>(scene, name, "Text", shown, who);
}

void SetNamedCanvasShown(engine::Scene& scene, const std::string& canvasObject, bool shown,
                         const std::string& who) {
    if (auto* canvas = engine::RequireNamed<engine::Canvas>(scene, canvasObject, "Canvas", who))
        engine::SetCanvasShown(*canvas, shown);
}

// Takes the flag as a pointer to member so that one function serves each dialog and its flag. The
// dialog is switched even when Controls is not found.
void Menu::SwitchDialog(const Dialog& dialog, bool Controls::*flag, bool shown) {
    SetDialogShown(scene(), dialog, shown, kWho);
    if (auto* controls = engine::RequireWithTag<Controls>(scene(), "Internal", "Controls", kWho))
        controls->*flag = shown;
}

void Menu::SetMenuCanvasShown(bool shown) {
    SetNamedCanvasShown(scene(), "Canvas", shown, kWho);
}

// Ball selection and unlocking.

int Menu::GetBallCost(int ballNo) const {
    return EntryFor(scene(), ballCost, ballNo, kWho, "ball", "ballCost");
}

// Can be called again at will, since it sets every part for both cases, locked and unlocked, from
// the stored values.
void Menu::CheckBallsLocked() {
    engine::Scene& s = scene();
    engine::KeyValueStore& store = s.store();
    int shownBall = store.GetInt("gwk_currentBall");
    const std::string shownName = "ball" + std::to_string(shownBall);
    if (auto* run = engine::RequireNamed<PlayerManager>(s, "Internal", "PlayerManager", kWho))
        run->SetBallProperties(shownBall);
    // Only a stored 1 counts as unlocked; the price, its image and the unlock button are then all
    // hidden.
    bool unlocked = store.GetInt("gwk_ballUnlocked" + std::to_string(shownBall)) == 1;
    SetShown<engine::Text>(s, "ChooseCostText", "Text", !unlocked, kWho);
    SetShown<engine::Image>(s, "ChooseCostImage", "Image", !unlocked, kWho);
    SetShown<engine::Image>(s, "ButtonChooseUnlock", "Image", !unlocked, kWho);
    if (!unlocked)
        if (auto* cost = engine::RequireNamed<engine::Text>(s, "ChooseCostText", "Text", kWho))
            cost->text = std::to_string(GetBallCost(shownBall));
    SetShown<engine::Button>(s, "ButtonChooseUnlock", "Button", !unlocked, kWho);
    if (auto* counts = engine::RequireWithTag<ResourceManager>(s, "Internal", "ResourceManager", kWho))
        for (int k = 1; k <= counts->maxBallsCount; ++k) {
            const std::string name = "ball" + std::to_string(k);
            // Hides every ball, the chosen one too; the call after the loop shows that one again,
            // so the two must keep this order.
            SetShown<engine::MeshRenderer>(s, name, "MeshRenderer", false, kWho);
            // The chooser shows the balls where they wait, not in the catapult's bucket.
            if (engine::GameObject* ball = s.Find(name)) ball->transform().SetParent(nullptr, true);
        }
    SetShown<engine::MeshRenderer>(s, shownName, "MeshRenderer", true, kWho);
    if (auto* fire =
            engine::RequireNamed<engine::ParticleSystem>(s, "FireParticle", "ParticleSystem", kWho)) {
        // Stop is needed as well as Play, since the fire would otherwise burn on after a change
        // from ball 8 to another.
        if (shownBall == kBurningBall)
            fire->Play();
        else
            fire->Stop();
    }
}

// Reward dialogs.

void Menu::HideSuccessButtons() {
    // Swaps the two button groups, so the claim buttons appear as the leave buttons go. No
    // Controls flag changes, as SwitchDialog is not used.
    SetDialogShown(scene(), MenuDialogs::kLeaveButtons, false, kWho);
    SetDialogShown(scene(), MenuDialogs::kClaimButtons, true, kWho);
}

void Menu::HideClaimButtons() {
    SetDialogShown(scene(), MenuDialogs::kClaimButtons, false, kWho);
}

void Menu::ShowSkipLvlDialog() {
    SwitchDialog(MenuDialogs::kSkipLvl, &Controls::skipLvlDialog, true);
    auto* run = engine::RequireWithTag<PlayerManager>(scene(), "Internal", "PlayerManager", kWho);
    auto* gold = engine::RequireNamed<engine::Button>(scene(), "SkipLvlGoldButton", "Button", kWho);
    // The coins must exceed the cost: with a cost of 50, 51 coins enable the button and 50 do not.
    if (run && gold) gold->interactable = scene().store().GetInt("gwk_currentCoins") > run->skipCost;
}

}  // namespace Graniteworks
