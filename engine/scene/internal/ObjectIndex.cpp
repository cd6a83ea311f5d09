/*
 * Finds scene objects from a reference in the data: text with a '/' is looked up as a full path,
 * anything else as a name, which must be unique.
 */
#include "engine/scene/internal/ObjectIndex.h"

namespace engine::scenedata {

bool ObjectIndex::Add(const std::string& path, const std::string& name, GameObject& object) {
    // The path goes in first: when it is taken, the name counts stay as they were.
    if (!byPath_.emplace(path, &object).second) return false;
    Named& n = byName_[name];
    if (!n.first) n.first = &object;
    // Two objects named x under different parents give a count of 2, so Resolve refuses the bare
    // "x".
    ++n.count;
    return true;
}

void ObjectIndex::Reserve(std::size_t count) {
    byPath_.reserve(count);
    byName_.reserve(count);
}

GameObject* ObjectIndex::Resolve(const std::string& reference, std::string& why) const {
    if (reference.find('/') != std::string::npos) {
        auto it = byPath_.find(reference);
        if (it != byPath_.end()) return it->second;
        why = "no object at path '" + reference + "'";
        return nullptr;
    }
    auto it = byName_.find(reference);
    if (it == byName_.end()) {
        why = "no object named '" + reference + "'";
        return nullptr;
    }
    if (it->second.count > 1) {
        why = std::to_string(it->second.count) + " objects are named '" + reference + "'; give its path";
        return nullptr;
    }
    return it->second.first;
}

}  // namespace engine::scenedata
