#pragma once
// Lookups that a component needs to succeed. When the object or its component is missing they
// log one error line naming what was missing and who asked, and return nothing, so the caller
// skips its step instead of crashing.
#include <string>

#include "engine/core/Scene.h"

namespace engine {

GameObject* RequireObject(Scene& scene, const std::string& name, const std::string& who);
GameObject* RequireTagged(Scene& scene, const std::string& tag, const std::string& who);
void ReportMissingComponent(Scene& scene, const GameObject& o, const std::string& kind,
                            const std::string& who);

template <class T>
T* RequireComponent(Scene& scene, GameObject* o, const std::string& kind, const std::string& who) {
    if (!o) return nullptr;
    T* c = o->GetComponent<T>();
    if (!c) ReportMissingComponent(scene, *o, kind, who);
    return c;
}

// The component `kind` of the object named `name`.
template <class T>
T* RequireNamed(Scene& scene, const std::string& name, const std::string& kind, const std::string& who) {
    return RequireComponent<T>(scene, RequireObject(scene, name, who), kind, who);
}

// The component `kind` of the first object tagged `tag`.
template <class T>
T* RequireWithTag(Scene& scene, const std::string& tag, const std::string& kind, const std::string& who) {
    return RequireComponent<T>(scene, RequireTagged(scene, tag, who), kind, who);
}

}  // namespace engine
