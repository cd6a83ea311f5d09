#pragma once
// Base of the colliders. A collider on an object without a Rigidbody is static; with one, it is part
// of that body's shape. A trigger collider stops nothing: it calls OnTriggerEnter(other) on its
// object's components once each time a moving body comes in. A disabled collider is out of the world.
// Shapes follow the object's lossyScale. Setters take effect at once; the scene sets the first values.
#include "engine/core/Component.h"

namespace engine {

class ComponentRegistry;

class Collider : public Component {
public:
    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool on);
    // Surface material. Two touching surfaces combine by product (Bullet's rule), so 0 on either side
    // means no friction, or no bounce. A body of several colliders takes its first collider's.
    float friction() const { return friction_; }
    void SetFriction(float friction);
    float bounciness() const { return bounciness_; }
    void SetBounciness(float bounciness);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // Rebuilds the object's part of the world after a change to this collider.
    void Refresh();

private:
    friend void RegisterPhysicsKinds(ComponentRegistry&);
    bool isTrigger_ = false;
    float friction_ = 0.6f;
    float bounciness_ = 0;
};

}  // namespace engine
