// The ball chooser: opening and leaving it, browsing, and buying a locked ball with coins.
#include "CoinBalance.h"
#include "Controls.h"
#include "Menu.h"
#include "MenuDialogs.h"
#include "MenuTranslate.h"
#include "PlayerManager.h"
#include "ResourceManager.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/StoreTransaction.h"
#include "engine/ui/Text.h"

namespace Graniteworks {

using MenuDialogs::Internal;
using MenuDialogs::kWho;

// Browsing works straight on the stored gwk_currentBall: the arrows move that number and call
// CheckBallsLocked after each move, with nothing kept in the menu itself. The stored ball may
// therefore be one the player does not own, which is why leaving is refused until an unlocked ball
// is shown. Buying runs in two steps, a question that compares the price with the coins and an
// answer that charges and unlocks, and both take the ball from ShownBallForSale.
void Menu::OnBallClick() {
    if (auto* resources = Internal<ResourceManager>(scene(), "ResourceManager")) resources->EnableDreifuoti();
    SetMenuCanvasShown(false);
    if (auto* run = Internal<PlayerManager>(scene(), "PlayerManager")) run->ActivateChooseCamera();
    MenuDialogs::SetControlsFlag(scene(), &Controls::ballDialogActive, true);
    CheckBallsLocked();
}

void Menu::OnBallClickBack() {
    engine::KeyValueStore& store = scene().store();
    int ball = store.GetInt("gwk_currentBall");
    // A value other than 1 counts as locked. The early return leaves the chooser open and
    // ballDialogActive set, so the player has to buy this ball or browse to an owned one first.
    if (store.GetInt("gwk_ballUnlocked" + std::to_string(ball)) != 1) {
        ShowLockedBallUnlock();
        return;
    }
    if (auto* resources = Internal<ResourceManager>(scene(), "ResourceManager")) resources->SetUpBall(ball);
    // The camera stays: the main menu is drawn over the chooser's view of the balls.
    SetMenuCanvasShown(true);
    MenuDialogs::SetControlsFlag(scene(), &Controls::ballDialogActive, false);
}

void Menu::OnBallLeftClick() {
    engine::KeyValueStore& store = scene().store();
    int ball = store.GetInt("gwk_currentBall");
    // Balls are numbered from 1 and the row does not wrap: ball 2 goes to 1, and ball 1 stays.
    if (ball <= 1) return;
    store.SetInt("gwk_currentBall", ball - 1);
    CheckBallsLocked();
}

void Menu::OnBallRightClick() {
    engine::KeyValueStore& store = scene().store();
    int ball = store.GetInt("gwk_currentBall");
    auto* resources = Internal<ResourceManager>(scene(), "ResourceManager");
    // The upper end needs the resource manager; without it the arrow does nothing. With
    // maxBallsCount 10, ball 9 moves to 10 and ball 10 stays.
    if (!resources || ball >= resources->maxBallsCount) return;
    store.SetInt("gwk_currentBall", ball + 1);
    CheckBallsLocked();
}

// Returns the ball's number, not an index. With eight prices, balls 1 to 8 pass, while 0 and 9
// give nothing; the test for 1 is needed because 0 would pass the size test.
std::optional<int> Menu::ShownBallForSale() {
    int ball = scene().store().GetInt("gwk_currentBall");
    if (ball >= 1 && static_cast<std::size_t>(ball) <= ballCost.size()) return ball;
    // A stored ball outside the price table has nothing to sell; buying it must not charge.
    scene().log().LogError("Menu: ball " + std::to_string(ball) + " is out of range 1.." +
                           std::to_string(ballCost.size()) + " of ballCost; nothing to unlock");
    return std::nullopt;
}

void Menu::OnUnlockClick() {
    std::optional<int> ball = ShownBallForSale();
    if (!ball) return;
    int price = GetBallCost(*ball);
    auto* question = engine::RequireNamed<engine::Text>(scene(), "UnlockBallText", "Text", kWho);
    auto* texts = Internal<MenuTranslate>(scene(), "MenuTranslate");
    if (question && texts)
        question->text = texts->unlockText + " " + texts->forText + " " + std::to_string(price) + "?";
    // Coins equal to the price are enough: at a price of 500, 500 coins open the purchase question
    // and 499 the notice.
    if (scene().store().GetInt("gwk_currentCoins") < price)
        ShowNotEnoughtBallUnlock();
    else
        ShowBallUnlockDialog();
}

// Buys the ball shown now; the coins were tested when the question opened.
void Menu::OnUnlockYesClick() {
    // Read from the store again rather than remembered from the question, so the range is tested
    // once more before any charge.
    std::optional<int> ball = ShownBallForSale();
    if (!ball) return;
    // Lives to the end of the method, so the charge and the unlock flag fall within the same
    // transaction.
    engine::StoreTransaction purchase(scene().store());
    // Widened before the minus, so that negating cannot overflow an int; a price of 500 is passed
    // as -500.
    ChangeCoins(scene(), -static_cast<long long>(GetBallCost(*ball)), kWho);
    scene().store().SetInt("gwk_ballUnlocked" + std::to_string(*ball), 1);
    if (auto* resources = Internal<ResourceManager>(scene(), "ResourceManager")) resources->SetUpBall(*ball);
    CheckBallsLocked();
    HideBallUnlockDialog();
}

void Menu::OnUnlockNoClick() {
    HideBallUnlockDialog();
}

// Showing and hiding must name the same dialog and the same flag, or the flag would no longer tell
// whether this dialog is open.
void Menu::ShowBallUnlockDialog() {
    SwitchDialog(MenuDialogs::kUnlockBall, &Controls::ballUnlockDialogActive, true);
}
void Menu::HideBallUnlockDialog() {
    SwitchDialog(MenuDialogs::kUnlockBall, &Controls::ballUnlockDialogActive, false);
}
void Menu::ShowNotEnoughtBallUnlock() {
    SwitchDialog(MenuDialogs::kNotEnoughtBall, &Controls::notEnoughtGoldActive, true);
}
void Menu::HideNotEnoughtBallUnlock() {
    SwitchDialog(MenuDialogs::kNotEnoughtBall, &Controls::notEnoughtGoldActive, false);
}
void Menu::ShowLockedBallUnlock() {
    SwitchDialog(MenuDialogs::kLockedBall, &Controls::ballLockedActive, true);
}
void Menu::HideLockedBallUnlock() {
    SwitchDialog(MenuDialogs::kLockedBall, &Controls::ballLockedActive, false);
}

}  // namespace Graniteworks
