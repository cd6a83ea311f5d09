#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

void Component::SetEnabled(bool on) {
    if (on == enabled_ || removed_) {
        enabled_ = removed_ ? false : on;
        return;
    }
    enabled_ = on;
    // Before it is added to an object there is no scene to tell; adding it lists it.
    if (owner_) owner_->scene().OnEnabledChanged(*this);
    if (!awoken_) return;
    if (on) {
        OnEnable();
        if (!started_) owner_->scene().OnComponentAdded(*this);
    } else {
        OnDisable();
    }
}

Transform& Component::transform() const {
    return owner_->transform();
}
Scene& Component::scene() const {
    return owner_->scene();
}

}  // namespace engine
