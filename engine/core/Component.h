#pragma once
// Base of every component. The scene calls the lifecycle hooks of enabled components only:
// Awake once when the component is created (even if disabled), Start once before its first
// Update, then Update every frame, FixedUpdate every physics step, LateUpdate after all per-frame
// work, OnTriggerEnter when another object's collider enters one of this object's triggers.

namespace engine {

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
    friend class GameObject;
    friend class Scene;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool removed_ = false;
};

}  // namespace engine
