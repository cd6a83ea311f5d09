#pragma once
// Private to engine/physics: Bullet's sequential-impulse solver, taking the rows of each sub-step in
// an order drawn once for that sub-step.
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

namespace engine::physics {

// With SOLVER_RANDMIZE_ORDER, Bullet draws the order again before every pass over the rows, a random
// number per row per pass. Drawn once per sub-step (the later passes keep it), towers and woken walls
// stand just as still, for less work; in one order for good they drift sideways.
class ShuffleOnceSolver : public btSequentialImpulseConstraintSolver {
protected:
    btScalar solveSingleIteration(int iteration, btCollisionObject** bodies, int numBodies,
                                  btPersistentManifold** manifolds, int numManifolds,
                                  btTypedConstraint** constraints, int numConstraints,
                                  const btContactSolverInfo& info, btIDebugDraw* draw) override {
        if (iteration == 0)
            return btSequentialImpulseConstraintSolver::solveSingleIteration(
                iteration, bodies, numBodies, manifolds, numManifolds, constraints, numConstraints, info,
                draw);
        btContactSolverInfo sameOrder = info;
        sameOrder.m_solverMode &= ~SOLVER_RANDMIZE_ORDER;
        return btSequentialImpulseConstraintSolver::solveSingleIteration(iteration, bodies, numBodies,
                                                                         manifolds, numManifolds, constraints,
                                                                         numConstraints, sameOrder, draw);
    }
};

}  // namespace engine::physics
