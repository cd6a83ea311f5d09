/*
 * Runs a button's named handler through the component registry. The checks go from the button's
 * own state to the handler name to the target object, and only the first of them fails without a
 * log line.
 */
#include "engine/ui/Button.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Scene.h"

namespace engine {

bool Button::Click() {
    if (!enabled() || !interactable) return false;
    Scene& s = scene();
    const std::string who = "UI: button '" + gameObject().name() + "'";
    if (onClick.empty()) {
        s.log().LogError(who + " has no handler");
        return false;
    }
    GameObject* target = onClickTarget.empty() ? &gameObject() : s.Find(onClickTarget);
    if (!target) {
        s.log().LogError(who + " cannot call " + onClick + ": no object named '" + onClickTarget + "'");
        return false;
    }
    if (s.registry().Invoke(onClick, *target)) return true;
    // Invoke's false does not tell why, so the registry is asked again to separate an unknown
    // handler from an object lacking the component.
    if (!s.registry().HasHandler(onClick))
        s.log().LogError(who + " cannot call " + onClick + ": no such handler");
    else
        s.log().LogError(who + " cannot call " + onClick + ": object '" + target->name() +
                         "' has no component for it");
    return false;
}

}  // namespace engine
