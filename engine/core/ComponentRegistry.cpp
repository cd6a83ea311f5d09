/*
 * Finds kinds by name or by a component's type, and handlers by qualified name; a miss gives null,
 * 0, the raw type name or false.
 */
#include "engine/core/ComponentRegistry.h"

namespace engine {

const ComponentRegistry::Kind* ComponentRegistry::FindKind(const std::string& name) const {
    auto it = kinds_.find(name);
    return it == kinds_.end() ? nullptr : &it->second;
}

const ComponentRegistry::Kind* ComponentRegistry::KindOf(const Component& c) const {
    // typeid of a polymorphic reference names the most derived type, so a subclass needs its own
    // registration to be found.
    if (auto same = byTypeInfo_.find(&typeid(c)); same != byTypeInfo_.end()) return same->second;
    auto it = byType_.find(std::type_index(typeid(c)));
    return it == byType_.end() ? nullptr : it->second;
}

int ComponentRegistry::StartOrderOf(const Component& c) const {
    const Kind* k = KindOf(c);
    return k ? k->startOrder : 0;
}

std::string ComponentRegistry::NameOf(const Component& c) const {
    const Kind* k = KindOf(c);
    return k ? k->name : typeid(c).name();
}

bool ComponentRegistry::Invoke(const std::string& qualified, GameObject& target) const {
    auto it = handlers_.find(qualified);
    return it != handlers_.end() && it->second(target);
}

}  // namespace engine
