#pragma once
// A shot flown ahead of time, in a world of its own made for the one flight: a copy of the scene's
// world as the launch will leave it (every body with its shape, mass, surface, drag, motion and
// sleep, entered in the order the scene's world takes them at the launch's restart, a swinging
// part and what it carries back at rest) in which the ball is released with the launch's impulse
// and flown in the scene world's sub-steps. Flown so, it meets what the real ball meets in the
// same order, and its path is the real one. Nothing of the scene changes; the flight is stopped as
// soon as it has answered, so a wall at rest costs it only its entry into the world.
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;
class PhysicsWorld;
class Transform;

struct GhostShot {
    const GameObject* ball = nullptr;  // a dynamic body in the scene's world, frozen or not
    Vector3 impulse;                   // given at the launch, as Rigidbody::AddForce's Impulse
    // A part that stands turned now and will be back at `restRotation` (world) at the launch, with
    // the ball and its own colliders: a catapult's bucket swinging back. Nothing: all stay put.
    const Transform* swinging = nullptr;
    Quaternion restRotation;
    // The flight is flown until the ball's centre has crossed the plane x = frontX (towards +x)
    // and whether anything enters `goal` (a trigger's object; none: not watched) is decided, or
    // until the ball falls below `lowestY` or `longest` seconds have passed. The goal counts as
    // missed `knockedWithin` seconds after the ball got past the plane and the goal's far side by
    // its radius: what it knocked over may fall in meanwhile.
    float frontX = 0;
    const GameObject* goal = nullptr;
    float lowestY = -100;
    float knockedWithin = 0.5f;
    float longest = 10;
    float sampleEvery = 0.05f;  // seconds between the kept points of the path
    // The scene's physics step once the ball is in `goal` (a finish that slows time down steps
    // shorter); zero: the same step throughout.
    float goalStep = 0;
};

struct GhostFlight {
    std::vector<Vector3> path;        // the ball's position at the start, every sampleEvery, at the end
    std::optional<Vector3> crossing;  // where its centre first reached the plane x = frontX
    bool enteredGoal = false;         // something entered it: the ball, or what the ball knocked in
    float radius = 0;                 // of the ball, around its centre
    float seconds = 0;
    int substeps = 0;  // the work the flight took
};

// The flight of `shot` in a scene's world, taken as that world stands when the run is made; the
// run can then be flown on a few steps at a time, whatever the scene does meanwhile. A ball with no
// dynamic body in the world flies nothing: the run is done at once, its path empty.
class GhostRun {
public:
    // `fixedStep` is the scene's physics step, which the ghost takes in the same sub-steps.
    GhostRun(PhysicsWorld& world, const GhostShot& shot, float fixedStep);
    ~GhostRun();
    GhostRun(const GhostRun&) = delete;
    GhostRun& operator=(const GhostRun&) = delete;

    // Flies on by whole steps until `work` is spent or the flight has answered; returns the work
    // spent. A step's work is its sub-steps times two and the bodies moving in it, about what it
    // costs: a ball alone flies a dozen times farther on the same work than a crash of ten bricks.
    int Fly(int work);
    bool done() const;
    // As far as it has been flown.
    const GhostFlight& flight() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
