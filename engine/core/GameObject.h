#pragma once
// A scene object: name, tag, one Transform, and components. Objects stay in the scene for its
// whole life; showing and hiding is done by switching components.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class GameObject {
public:
    GameObject(Scene& scene, std::string name, std::uint64_t serial);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& name() const { return name_; }
    const std::string& tag() const { return tag_; }
    void SetName(const std::string& name);
    void SetTag(const std::string& tag);  // the default tag is "Untagged"
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return scene_; }
    // Order of creation in the scene; lookups prefer the earliest object.
    std::uint64_t serial() const { return serial_; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        c->calls_ = FrameCallsOf<T>();
        T& ref = *c;
        Attach(std::move(c));
        return ref;
    }
    // The first component of kind T that has not been removed, or nothing.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (!c->removed_)
                if (T* t = As<T>(*c)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (!c->removed_)
                if (T* t = As<T>(*c)) out.push_back(t);
        return out;
    }
    // Removes the first component of kind T, if any; it stops at once and is freed after the frame.
    template <class T>
    void RemoveComponent() {
        if (T* c = GetComponent<T>()) Remove(*c);
    }
    void Remove(Component& c);

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Scene;
    // Nothing derives from a final kind, so its exact type answers: a cast that searches the
    // class tree, for every component of every lookup, was a tenth of a headless run.
    template <class T>
    static T* As(Component& c) {
        if constexpr (std::is_final_v<T>)
            return typeid(c) == typeid(T) ? static_cast<T*>(&c) : nullptr;
        else
            return dynamic_cast<T*>(&c);
    }
    void Attach(std::unique_ptr<Component> c);
    // Frees removed components; the scene calls this between frames.
    void CollectRemoved();

    Scene& scene_;
    std::uint64_t serial_;
    std::string name_;
    std::string tag_ = "Untagged";
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    std::uint32_t nextRank_ = 0;
    bool holdsRemoved_ = false;  // the scene has it on its list to collect
};

}  // namespace engine
