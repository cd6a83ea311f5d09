#pragma once
// Private to engine/physics: when a body at rest goes to sleep. Bullet waits gDeactivationTime (two
// seconds) of rest, a process-wide global that must stay untouched while the solver's threads step
// several worlds at once; the worlds here use this rule of their own instead.
#include <BulletDynamics/Dynamics/btRigidBody.h>

namespace engine::physics {

// Bricks knocked down come to rest while the rest of the crash still moves, and each second awake
// costs the solver all of their contacts; half a second below the sleeping thresholds is long enough
// that a brick tipping over its edge, slow at the top of its swing, does not stop in mid-air.
inline constexpr btScalar kRestBeforeSleep = 0.5f;

// Bullet's own step for one body (btDiscreteDynamicsWorld::updateActivationState), with
// kRestBeforeSleep for its global. A body only says it would sleep; Bullet's islands then put it to
// sleep together with everything it touches, once all of them would.
inline void UpdateRestingSleep(btRigidBody& body, btScalar timeStep) {
    body.updateDeactivation(timeStep);
    const int state = body.getActivationState();
    if (state == DISABLE_DEACTIVATION) return;
    const bool resting = state == ISLAND_SLEEPING || state == WANTS_DEACTIVATION ||
                         body.getDeactivationTime() > kRestBeforeSleep;
    if (!resting) {
        body.setActivationState(ACTIVE_TAG);
    } else if (body.isStaticOrKinematicObject()) {
        body.setActivationState(ISLAND_SLEEPING);
    } else if (state == ACTIVE_TAG) {
        body.setActivationState(WANTS_DEACTIVATION);
    } else if (state == ISLAND_SLEEPING) {
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
    }
}

}  // namespace engine::physics
