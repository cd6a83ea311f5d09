#pragma once
// Dialog objects for menu fixtures, built the way the shipped scene holds them: active objects
// whose image, button and text start switched off until a handler shows them.
#include <initializer_list>
#include <string>

#include "engine/core/Scene.h"

namespace menutest {

enum UiPart : unsigned { kImage = 1, kButton = 2, kText = 4 };

engine::GameObject& AddUi(engine::Scene& scene, const std::string& name, unsigned parts,
                          engine::GameObject* parent = nullptr);
void AddUi(engine::Scene& scene, std::initializer_list<const char*> names, unsigned parts);
// The object named `name` with at least `parts`: created, or completed when it is there already.
engine::GameObject& EnsureUi(engine::Scene& scene, const std::string& name, unsigned parts);

// Whether the named object's component of kind T is switched on; false when either is missing.
template <class T>
bool Shown(const engine::Scene& scene, const std::string& name) {
    engine::GameObject* o = scene.Find(name);
    T* c = o ? o->GetComponent<T>() : nullptr;
    return c && c->enabled();
}

}  // namespace menutest
