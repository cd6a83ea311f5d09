#pragma once
// The object at or above `o` in the hierarchy that holds a component of kind C, or nothing: a
// touch that lands on a button's label or icon belongs to the button above it.
#include "engine/core/GameObject.h"

namespace engine {

template <class C>
GameObject* NearestWith(GameObject* o) {
    for (Transform* t = o ? &o->transform() : nullptr; t; t = t->parent())
        if (t->gameObject().GetComponent<C>()) return &t->gameObject();
    return nullptr;
}

}  // namespace engine
