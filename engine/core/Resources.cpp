/*
 * Looks up resources by exact name, returning a pointer to the map's own entry, or null when none
 * matches.
 */
#include "engine/core/Resources.h"

namespace engine {

const Sprite* Resources::FindSprite(const std::string& name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : &it->second;
}

const Material* Resources::FindMaterial(const std::string& name) const {
    auto it = materials_.find(name);
    return it == materials_.end() ? nullptr : &it->second;
}

}  // namespace engine
