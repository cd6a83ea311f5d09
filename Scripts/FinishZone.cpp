/*
 * Turns a trigger entry into the run manager's finish, without looking at which object came in.
 */
#include "FinishZone.h"

#include "PlayerManager.h"
#include "engine/core/Lookup.h"

namespace Graniteworks {

void FinishZone::OnTriggerEnter(engine::GameObject& /*other*/) {
    if (auto* run = engine::RequireWithTag<PlayerManager>(scene(), "Internal", "PlayerManager", "FinishZone"))
        run->ActivateFinishCamera();
}

}  // namespace Graniteworks
