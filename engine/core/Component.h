#pragma once
// Base of every component. The scene calls the lifecycle hooks of enabled components only:
// Awake once when the component is created (even if disabled), Start once before its first
// Update, then Update every frame, FixedUpdate every physics step, LateUpdate after all per-frame
// work, OnTriggerEnter when another object's collider enters one of this object's triggers.

#include <cstdint>
#include <type_traits>

namespace engine {

class CallList;
class GameObject;
class Transform;
class Scene;

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Scene& scene() const;

    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnTriggerEnter(GameObject& /*other*/) {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Called once when the component is removed from its object (or the scene ends).
    virtual void OnDestroy() {}

    // Scene bookkeeping.
    bool started() const { return started_; }
    bool removed() const { return removed_; }

private:
    friend class CallList;
    friend class GameObject;
    friend class Scene;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool removed_ = false;
    std::uint8_t calls_ = 0;   // the per-frame calls its kind overrides (FrameCall bits)
    std::uint8_t listed_ = 0;  // the scene's call lists it stands in
    std::uint32_t rank_ = 0;   // when it was added to its object, against the object's others
};

// The per-frame calls, as bits: the scene keeps a list of the enabled components for each, so a
// frame visits only components whose kind does something there.
enum FrameCall : std::uint8_t { kFixedUpdateCall = 1, kUpdateCall = 2, kLateUpdateCall = 4 };

// A kind keeps Component's own (empty) call when its member is still Component's. A call the kind
// hides from view counts as overridden, so nothing is ever left out by mistake.
template <class T>
concept KeepsFixedUpdate = std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>;
template <class T>
concept KeepsUpdate = std::is_same_v<decltype(&T::Update), void (Component::*)()>;
template <class T>
concept KeepsLateUpdate = std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;

template <class T>
constexpr std::uint8_t FrameCallsOf() {
    return static_cast<std::uint8_t>((KeepsFixedUpdate<T> ? 0 : kFixedUpdateCall) |
                                     (KeepsUpdate<T> ? 0 : kUpdateCall) |
                                     (KeepsLateUpdate<T> ? 0 : kLateUpdateCall));
}

}  // namespace engine
