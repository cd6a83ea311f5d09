/*
 * Applies a signed change to the stored coins and then updates the label, so a missing label
 * affects only the display.
 */
#include "CoinBalance.h"

#include "SafeNumbers.h"
#include "engine/core/Lookup.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Text.h"

namespace Graniteworks {

int ChangeCoins(engine::Scene& scene, long long amount, const std::string& who) {
    engine::KeyValueStore& store = scene.store();
    // No floor at zero: 50 coins and an amount of -80 store -30, so callers check the price
    // beforehand.
    int balance = SaturatingAdd(store.GetInt("gwk_currentCoins"), amount);
    store.SetInt("gwk_currentCoins", balance);
    if (auto* shown = engine::RequireNamed<engine::Text>(scene, "OverallScore", "Text", who))
        shown->text = std::to_string(balance);
    return balance;
}

}  // namespace Graniteworks
