#pragma once
// Private to engine/physics: finds, after each sub-step, the contacts that have just begun and how
// hard their two bodies met there. The blow is judged on the bodies' motion before the sub-step in
// which the contact was born, not on the solver's push: a contact found while the two are still a
// little apart (within the collision margin) takes its push over two sub-steps, and a pair that
// wakes resting on each other takes its weight's push anew without any blow.
#include <BulletDynamics/Dynamics/btDynamicsWorld.h>

#include <vector>

namespace engine {
class ContactImpacts;
}

namespace engine::physics {

class ImpactScan {
public:
    // Keeps the velocity of every moving body, by its place in the world's array.
    void BeforeSubstep(btCollisionWorld& world);
    // Adds to `impacts` each pair whose newest contact points approach hard enough.
    void AfterSubstep(btCollisionWorld& world, ContactImpacts& impacts);

private:
    btVector3 VelocityAt(const btCollisionObject& body, const btVector3& point) const;

    std::vector<btVector3> linear_, angular_;
};

}  // namespace engine::physics
