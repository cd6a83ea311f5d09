#pragma once
// A sphere around `center` (object space). Its radius grows with the largest axis of the object's scale.
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center);
    float radius() const { return radius_; }
    void SetRadius(float radius);

private:
    friend void RegisterPhysicsKinds(ComponentRegistry&);
    Vector3 center_{};
    float radius_ = 0.5f;
};

}  // namespace engine
