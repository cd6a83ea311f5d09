#pragma once
// A shot flown ahead of time, in a world of its own made for the one flight: a copy of the scene's
// world as the launch will leave it (every body with its shape, mass, surface, drag, motion and
// sleep, entered in the order the scene's world takes them at the launch's restart, a swinging
// part and what it carries back at rest) in which the ball is released with the launch's impulse
// and flown in the scene world's sub-steps. Flown so, it meets what the real ball meets in the
// same order, and its path is the real one. Nothing of the scene changes; the flight is stopped as
// soon as it has answered, so a wall at rest costs it only its entry into the world.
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
