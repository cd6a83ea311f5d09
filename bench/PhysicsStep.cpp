// One physics step of the largest wall (100 bricks) through the engine, against raw Bullet stepping
// the same bodies, with the same solver settings and sub-steps, in a bare world. The ratio is what the
// engine adds: pose sync, write-back to the transforms, its bookkeeping. Arguments: the bricks,
// whether the wall sleeps while the ball rolls away from it (as a wall waits for the ball) or is hit,
// and whether the game watches the contacts' impacts (as the clacks of a crash do) and takes them
// every step.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRunner.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ContactImpacts.h"
#include "engine/physics/MakePhysicsWorld.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/internal/RestingSleep.h"
#include "engine/physics/internal/ShuffleOnceSolver.h"

namespace {

using engine::Vector3;

constexpr float kStep = 0.02f;
// Every second the wall stands anew and a ball is thrown: at the wall, so that the bricks never fall
// asleep, or away from the sleeping wall.
constexpr int kStepsPerThrow = 50;
constexpr int kBricksPerRow = 10;
const Vector3 kBrick{0.5f, 0.5f, 1};
const Vector3 kBallStart{0, 1, 0.3f};
const Vector3 kBallVelocity{40, 2, 0};
const Vector3 kBallAwayVelocity{-20, 0, 0};
constexpr float kBallRadius = 0.4f;
constexpr float kBallMass = 3;
constexpr float kBrickMass = 0.1f;
// The softest blow the game's clacks hear.
constexpr float kHeardImpulse = 0.04f;

Vector3 BrickRest(int i) {
    int row = i / kBricksPerRow;
    int col = i % kBricksPerRow;
    return {10, kBrick.y * (row + 0.5f), kBrick.z * (col - kBricksPerRow / 2)};
}

class EngineWall {
public:
    EngineWall(int bricks, bool watchImpacts) : scene_(registry_, {}, engine::MakePhysicsWorld) {
        if (watchImpacts) scene_.physics().impacts().Watch(kHeardImpulse);
        engine::GameObject& ground = scene_.CreateObject("ground");
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<engine::BoxCollider>().SetSize({60, 1, 60});
        for (int i = 0; i < bricks; ++i) {
            engine::GameObject& brick = scene_.CreateObject("brick");
            brick.transform().SetPosition(BrickRest(i));
            brick.AddComponent<engine::BoxCollider>().SetSize(kBrick);
            brick.AddComponent<engine::Rigidbody>().SetMass(kBrickMass);
            bricks_.push_back(&brick);
        }
        ball_ = &scene_.CreateObject("ball");
        ball_->AddComponent<engine::SphereCollider>().SetRadius(kBallRadius);
        ball_->AddComponent<engine::Rigidbody>().SetMass(kBallMass);
        engine::SceneRunner(scene_).Begin();
    }

    void Reset(bool asleep) {
        for (std::size_t i = 0; i < bricks_.size(); ++i) {
            bricks_[i]->transform().SetPosition(BrickRest(static_cast<int>(i)));
            bricks_[i]->transform().SetRotation({});
            Still(*bricks_[i]->GetComponent<engine::Rigidbody>());
        }
        if (asleep)
            for (engine::GameObject* brick : bricks_) brick->GetComponent<engine::Rigidbody>()->Sleep();
        ball_->transform().SetPosition(kBallStart);
        Still(*ball_->GetComponent<engine::Rigidbody>());
        ball_->GetComponent<engine::Rigidbody>()->SetVelocity(asleep ? kBallAwayVelocity : kBallVelocity);
    }

    void Step() {
        scene_.physics().Step(kStep);
        heard_ += scene_.physics().impacts().Take().size();
    }
    std::size_t heard() const { return heard_; }

private:
    static void Still(engine::Rigidbody& rb) {
        rb.SetVelocity({});
        rb.SetAngularVelocity({});
    }

    engine::ComponentRegistry registry_;
    engine::Scene scene_;
    std::vector<engine::GameObject*> bricks_;
    engine::GameObject* ball_;
    std::size_t heard_ = 0;
};

// Bullet's own world and stepping, with the engine's rule for falling asleep (Bullet's own waits
// for a process-wide setting); the solver is the engine's too.
class RestingSleepWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

protected:
    void updateActivationState(btScalar timeStep) override {
        for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i)
            engine::physics::UpdateRestingSleep(*m_nonStaticRigidBodies[i], timeStep);
    }
};

// The engine's solver, keeping the time of its passes over the rows: each pass needs the one before,
// so on one island no number of cores makes them shorter, and they bound how fast a crash can run.
class TimedPassesSolver : public engine::physics::ShuffleOnceSolver {
public:
    double passSeconds = 0;

protected:
    btScalar solveGroupCacheFriendlyIterations(btCollisionObject** bodies, int numBodies,
                                               btPersistentManifold** manifolds, int numManifolds,
                                               btTypedConstraint** constraints, int numConstraints,
                                               const btContactSolverInfo& info, btIDebugDraw* draw) override {
        const auto start = std::chrono::steady_clock::now();
        const btScalar residual = ShuffleOnceSolver::solveGroupCacheFriendlyIterations(
            bodies, numBodies, manifolds, numManifolds, constraints, numConstraints, info, draw);
        passSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        return residual;
    }
};

// The same world as the engine builds it, by hand.
class BulletWall {
public:
    explicit BulletWall(int bricks) {
        world_.setGravity(btVector3(0, -9.81f, 0));
        world_.setForceUpdateAllAabbs(false);
        world_.getSolverInfo().m_solverMode |=
            SOLVER_RANDMIZE_ORDER | SOLVER_INTERLEAVE_CONTACT_AND_FRICTION_CONSTRAINTS;
        world_.getSolverInfo().m_leastSquaresResidualThreshold = 1e-3f;
        Add(groundShape_, 0, btVector3(0, -0.5f, 0));
        for (int i = 0; i < bricks; ++i) bricks_.push_back(Add(brickShape_, kBrickMass, ToBt(BrickRest(i))));
        ball_ = Add(ballShape_, kBallMass, ToBt(kBallStart));
    }
    ~BulletWall() {
        for (auto& body : bodies_) world_.removeRigidBody(body.get());
    }

    void Reset(bool asleep) {
        for (std::size_t i = 0; i < bricks_.size(); ++i) {
            Place(*bricks_[i], ToBt(BrickRest(static_cast<int>(i))), btVector3(0, 0, 0));
            if (asleep) bricks_[i]->setActivationState(ISLAND_SLEEPING);
        }
        Place(*ball_, ToBt(kBallStart), ToBt(asleep ? kBallAwayVelocity : kBallVelocity));
    }

    void Step() { world_.stepSimulation(kStep, 4, kStep / 4); }
    double passSeconds() const { return solver_.passSeconds; }

private:
    static btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }

    btRigidBody* Add(btCollisionShape& shape, float mass, const btVector3& at) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape.calculateLocalInertia(mass, inertia);
        auto body = std::make_unique<btRigidBody>(mass, nullptr, &shape, inertia);
        body->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
        body->setFriction(0.6f);
        if (mass > 0) {
            btVector3 low, high;
            shape.getAabb(btTransform::getIdentity(), low, high);
            btVector3 half = (high - low) * 0.5f;
            btScalar thinnest = std::min({half.x(), half.y(), half.z()});
            body->setCcdMotionThreshold(thinnest);
            body->setCcdSweptSphereRadius(thinnest * 0.9f);
            body->setSleepingThresholds(0.1f, 0.1f);
            body->setDamping(0, 1 - std::exp(-0.05f));
        }
        world_.addRigidBody(body.get());
        bodies_.push_back(std::move(body));
        return bodies_.back().get();
    }

    static void Place(btRigidBody& body, const btVector3& at, const btVector3& velocity) {
        btTransform pose(btQuaternion::getIdentity(), at);
        body.setWorldTransform(pose);
        body.setInterpolationWorldTransform(pose);
        body.setLinearVelocity(velocity);
        body.setAngularVelocity(btVector3(0, 0, 0));
        body.activate(true);
    }

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    TimedPassesSolver solver_;
    RestingSleepWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
    btBoxShape groundShape_{btVector3(30, 0.5f, 30)};
    btBoxShape brickShape_{ToBt(kBrick * 0.5f)};
    btSphereShape ballShape_{kBallRadius};
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
    std::vector<btRigidBody*> bricks_;
    btRigidBody* ball_;
};

void BM_WallStepEngineVsBullet(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const int bricks = static_cast<int>(state.range(0));
    const bool asleep = state.range(1) != 0;
    EngineWall engine(bricks, state.range(2) != 0);
    BulletWall bullet(bricks);
    double engineSeconds = 0;
    double bulletSeconds = 0;
    int step = 0;
    for (auto _ : state) {
        if (step++ % kStepsPerThrow == 0) {
            state.PauseTiming();
            engine.Reset(asleep);
            bullet.Reset(asleep);
            state.ResumeTiming();
        }
        auto start = Clock::now();
        engine.Step();
        auto between = Clock::now();
        bullet.Step();
        auto end = Clock::now();
        engineSeconds += std::chrono::duration<double>(between - start).count();
        bulletSeconds += std::chrono::duration<double>(end - between).count();
    }
    const double steps = static_cast<double>(state.iterations());
    state.counters["engine_us"] = engineSeconds * 1e6 / steps;
    state.counters["bullet_us"] = bulletSeconds * 1e6 / steps;
    state.counters["ratio"] = bulletSeconds > 0 ? engineSeconds / bulletSeconds : 0;
    state.counters["impacts_per_step"] = static_cast<double>(engine.heard()) / steps;
    // Game time over Bullet's own time, and over its passes alone: no engine can step this wall
    // faster than the second, whatever it adds or shares out.
    const double gameSeconds = steps * kStep;
    state.counters["bullet_game_per_real"] = bulletSeconds > 0 ? gameSeconds / bulletSeconds : 0;
    state.counters["passes_game_per_real"] =
        bullet.passSeconds() > 0 ? gameSeconds / bullet.passSeconds() : 0;
}
// 70 bricks is about the size of the walls from level 50 on, 100 the largest.
BENCHMARK(BM_WallStepEngineVsBullet)
    ->Args({100, 0, 0})
    ->Args({100, 0, 1})
    ->Args({100, 1, 0})
    ->Args({100, 1, 1})
    ->Args({70, 0, 0})
    ->Args({70, 0, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
