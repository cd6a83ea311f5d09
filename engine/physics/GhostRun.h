#pragma once
// A shot flown ahead of time: the ball alone, in a world of its own made for the one flight,
// against the scene's colliders that stand still (static ones, and kinematic ones where they stand),
// with the ball's own shape, mass, surface and drag and the scene world's sub-steps, from its pose
// with the launch's impulse. Bodies that move (the bricks, the other balls) are left out, and so
// the flight is the real one up to the first of them the ball would meet. Nothing of the scene
// changes.
#include <optional>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;
class PhysicsWorld;
class Transform;

struct GhostShot {
    const GameObject* ball = nullptr;  // a dynamic body in the scene's world
    Vector3 impulse;                   // given at the launch, as Rigidbody::AddForce's Impulse
    // A part that stands turned now and will be back at `restRotation` (world) at the launch, with
    // the ball and its own colliders: a catapult's bucket swinging back. Nothing: all stay put.
    const Transform* swinging = nullptr;
    Quaternion restRotation;
    // The flight is flown until the ball's centre has crossed the plane x = frontX (towards +x)
    // and its entry into `goal` (a trigger's object; none: not watched) is decided, or until it
    // falls below `lowestY` or `longest` seconds have passed.
    float frontX = 0;
    const GameObject* goal = nullptr;
    float lowestY = -100;
    float longest = 10;
    float sampleEvery = 0.05f;  // seconds between the kept points of the path
};

struct GhostFlight {
    std::vector<Vector3> path;        // the ball's position at the start, every sampleEvery, at the end
    std::optional<Vector3> crossing;  // where its centre first reached the plane x = frontX
    bool enteredGoal = false;
    float radius = 0;  // of the ball, around its centre
    float seconds = 0;
    int substeps = 0;  // the work the flight took
};

// The flight of `shot` in `world`'s scene as it stands now; an empty flight when the ball has no
// dynamic body there. `fixedStep` is the scene's physics step, whose sub-steps the ghost takes.
GhostFlight FlyGhost(PhysicsWorld& world, const GhostShot& shot, float fixedStep);

}  // namespace engine
