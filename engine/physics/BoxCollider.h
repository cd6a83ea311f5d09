#pragma once
// A box around `center` (object space), `size` long on each axis before the object's scale.
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center);
    Vector3 size() const { return size_; }
    void SetSize(Vector3 size);

private:
    friend void RegisterPhysicsKinds(ComponentRegistry&);
    Vector3 center_{};
    Vector3 size_{1, 1, 1};
};

}  // namespace engine
