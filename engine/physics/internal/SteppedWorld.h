#pragma once
// Private to engine/physics: a Bullet world that advances one fixed step as a whole number of equal
// sub-steps. Bullet's own sub-stepping keeps a time remainder between calls and may run one sub-step
// more or less; here a step always takes exactly the time it is given.
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include "engine/physics/internal/RestingSleep.h"

namespace engine::physics {

class SteppedWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    // Forces added by the game act over the whole step, as they do in Bullet's own sub-steps.
    void StepExactly(btScalar seconds, int substeps) {
        const btScalar dt = seconds / btScalar(substeps);
        saveKinematicState(seconds);
        applyGravity();
        for (int i = 0; i < substeps; ++i) internalSingleStepSimulation(dt);
        synchronizeMotionStates();
        clearForces();
    }

    // The bodies that move now: those the solver and the integration work on.
    int AwakeBodies() const {
        int awake = 0;
        for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i)
            awake += m_nonStaticRigidBodies[i]->isActive();
        return awake;
    }

protected:
    void updateActivationState(btScalar timeStep) override {
        for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i)
            UpdateRestingSleep(*m_nonStaticRigidBodies[i], timeStep);
    }

    // Bullet predicts every body's motion, asleep or not; a sleeping body has no velocity, and its
    // predicted pose is read only once it wakes, by which time it has been predicted afresh. A
    // parked wall of sleeping bricks thus costs nothing here.
    void predictUnconstraintMotion(btScalar timeStep) override {
        for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
            btRigidBody* body = m_nonStaticRigidBodies[i];
            if (body->isStaticOrKinematicObject() || !body->isActive()) continue;
            body->applyDamping(timeStep);
            body->predictIntegratedTransform(timeStep, body->getInterpolationWorldTransform());
        }
    }
};

}  // namespace engine::physics
