#pragma once
// Private to engine/physics: the Bullet parts of one world and the way every world here steps and
// solves, so that the scene's world and a ghost flown ahead of a shot move a body alike.
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <algorithm>
#include <cmath>

#include "engine/physics/internal/ShuffleOnceSolver.h"
#include "engine/physics/internal/SteppedWorld.h"

namespace engine::physics {

// Walls of light bricks must stand still until the ball comes. At one 0.02 s step Bullet's solver
// lets a tower of twenty 0.1 kg bricks creep and topple; in sub-steps of 1/200 s it stands (and
// falls asleep), and a ball at 60 units per second moves only 0.3 units per sub-step. The game's
// 0.02 s step is thus 4 sub-steps, its 0.01 s slow-motion step 2.
inline constexpr float kLongestSubstep = 0.005f;

inline int SubstepsOf(float seconds) {
    return std::max(1, static_cast<int>(std::ceil(seconds / kLongestSubstep - 1e-3f)));
}

// Each world has its own of every Bullet part, so two scenes can step on two threads. Bullet's
// globals stay untouched: no contact callback (gContactAddedCallback and its kin are process-wide)
// and no global tuning; what Bullet itself writes to globals are statistics counters only.
struct BulletParts {
    // Bullet's pools hold 4096 contacts and 4096 pair algorithms, every one of them written to when
    // the world is made (once per attempt, at the launch): 4 MB touched for walls that meet a few
    // hundred contacts at most. Past its pool, Bullet takes from the heap.
    explicit BulletParts(int poolSize = 1024) : configuration(PoolSizes(poolSize)) {}

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    ShuffleOnceSolver solver;
    SteppedWorld world{&dispatcher, &broadphase, &solver, &configuration};

    void Configure(const btVector3& gravity) {
        // The solver stops its passes over the contacts once the last pass changed no contact's
        // velocity by more than about 3 cm/s (Bullet compares the square). Warm-started from the
        // sub-step before, the sub-steps of a crash take about five passes on average instead of
        // ten, a hard one up to all ten. Fewer passes for all, or a looser bound, let a wall that
        // has been touched creep.
        constexpr float kSolvedResidual = 1e-3f;
        world.setGravity(gravity);
        // Sleeping and static objects do not move; their boxes are refreshed when the game moves them.
        world.setForceUpdateAllAabbs(false);
        // A fixed row order makes stacks drift sideways; the order is drawn from the solver's own
        // seed, the same in every run, once per sub-step (see ShuffleOnceSolver.h).
        world.getSolverInfo().m_solverMode |= SOLVER_RANDMIZE_ORDER;
        // Each contact's friction is solved right after its push, against the push of this pass
        // rather than the last: a crash then settles in fewer passes.
        world.getSolverInfo().m_solverMode |= SOLVER_INTERLEAVE_CONTACT_AND_FRICTION_CONSTRAINTS;
        world.getSolverInfo().m_leastSquaresResidualThreshold = kSolvedResidual;
    }

private:
    static btDefaultCollisionConstructionInfo PoolSizes(int size) {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = size;
        info.m_defaultMaxCollisionAlgorithmPoolSize = size;
        return info;
    }
};

}  // namespace engine::physics
