/*
 * Runs an object's side of renaming, retagging and component removal, telling the scene of each
 * change so that its indexes and call lists stay in step.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name, std::uint64_t serial)
    : scene_(scene), serial_(serial), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
    for (auto& c : components_)
        if (!c->removed_) {
            c->removed_ = true;
            if (c->awoken_) c->OnDestroy();
        }
}

void GameObject::SetName(const std::string& name) {
    if (name == name_) return;
    // The new name is stored first because OnRenamed reads it from the object and needs the old
    // one to find the previous entry.
    std::string old = std::exchange(name_, name);
    scene_.OnRenamed(*this, old);
}

void GameObject::SetTag(const std::string& tag) {
    if (tag == tag_) return;
    std::string old = std::exchange(tag_, tag);
    scene_.OnRetagged(*this, old);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    c->owner_ = this;
    c->rank_ = nextRank_++;
    Component& ref = *c;
    components_.push_back(std::move(c));
    scene_.OnComponentAttached(ref);
}

void GameObject::Remove(Component& c) {
    if (c.removed_) return;
    if (c.enabled_ && c.awoken_) c.OnDisable();
    c.enabled_ = false;
    // Set before OnDestroy, so a Remove of the same component from there returns at once;
    // CollectRemoved frees it later.
    c.removed_ = true;
    scene_.OnComponentRemoved(c);
    if (c.awoken_) c.OnDestroy();
}

void GameObject::CollectRemoved() {
    holdsRemoved_ = false;
    std::erase_if(components_, [](const std::unique_ptr<Component>& c) { return c->removed_; });
}

}  // namespace engine
