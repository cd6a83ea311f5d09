#include "app/WallCrash.h"

#include <algorithm>
#include <cmath>

#include "Brick.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {
constexpr float kToppledDegrees = 45;
constexpr float kFallenBelow = 1;

// A body out of the world, or held kinematic, reads no motion and goes nowhere.
bool NoMotion(const engine::Rigidbody& body) {
    const engine::Vector3 v = body.velocity(), w = body.angularVelocity();
    return v.x == 0 && v.y == 0 && v.z == 0 && w.x == 0 && w.y == 0 && w.z == 0;
}

float LongestSide(const engine::GameObject& brick) {
    const engine::Vector3 scale = brick.transform().lossyScale();
    engine::Vector3 extent = scale;
    if (auto* box = brick.GetComponent<engine::BoxCollider>()) {
        const engine::Vector3 size = box->size();
        extent = {size.x * scale.x, size.y * scale.y, size.z * scale.z};
    } else if (auto* sphere = brick.GetComponent<engine::SphereCollider>()) {
        const float d = 2 * sphere->radius();
        extent = {d * scale.x, d * scale.y, d * scale.z};
    }
    return std::max({std::abs(extent.x), std::abs(extent.y), std::abs(extent.z)});
}

template <class Fn>
void ForEachBrick(const engine::GameObject& wall, Fn&& fn) {
    for (const engine::Transform* child : wall.transform().children()) {
        const engine::GameObject& object = child->gameObject();
        if (!object.CompareTag("Brick")) continue;
        if (const auto* brick = object.GetComponent<Graniteworks::Brick>()) fn(object, *brick);
    }
}
}  // namespace

WallCrash JudgeCrash(const engine::GameObject& wall) {
    WallCrash crash;
    ForEachBrick(wall, [&crash](const engine::GameObject& object, const Graniteworks::Brick& brick) {
        const engine::Transform& t = object.transform();
        const bool toppled = engine::Quaternion::Angle(t.rotation(), brick.initBrickRot) > kToppledDegrees;
        const bool scattered =
            engine::Vector3::Distance(t.position(), brick.initBrickPos) > LongestSide(object);
        crash.toppled += toppled;
        crash.scattered += scattered;
        crash.crashedHits += brick.objectMoved && (toppled || scattered);
    });
    return crash;
}

bool WallAtRest(const engine::GameObject& wall) {
    // A brick well below the wall's lowest course has dropped off the edge of the ground the wall
    // stands on, and falls on for good.
    float ground = 0;
    bool first = true;
    ForEachBrick(wall, [&](const engine::GameObject&, const Graniteworks::Brick& brick) {
        ground = first ? brick.initBrickPos.y : std::min(ground, brick.initBrickPos.y);
        first = false;
    });
    ground -= kFallenBelow;
    bool rest = true;
    ForEachBrick(wall, [&](const engine::GameObject& object, const Graniteworks::Brick&) {
        const auto* body = object.GetComponent<engine::Rigidbody>();
        // A slow brick is not yet a resting one: leaning on another it may slip and fall seconds
        // later, so only the engine's sleep (half a second below its thresholds) ends the crash.
        rest &= !body || body->IsSleeping() || object.transform().position().y < ground || NoMotion(*body);
    });
    return rest;
}
