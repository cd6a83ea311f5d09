#pragma once
// The stored coin balance changes here and nowhere else: it grows when a result screen is left
// and when the wheel pays, and shrinks when a ball is bought or a level skipped.
#include <string>

namespace engine {
class Scene;
}

namespace Graniteworks {

// Adds `amount` (negative to pay) to gwk_currentCoins, stopping at the limits of an int instead
// of overflowing, stores it and shows it in "OverallScore" (a missing label is logged with
// `who`). Returns the new balance.
int ChangeCoins(engine::Scene& scene, long long amount, const std::string& who);

}  // namespace Graniteworks
