/*
 * Finds the screen box around a set of objects by projecting the corners of their unit boxes
 * through the drawing camera. WallOnScreen picks the wall from the saved game type and the current
 * level, gathers its bricks and hands them to BoxesOnScreen. That projects them one by one, drops
 * those off the screen and joins the rest.
 */
#include "app/WallFraming.h"

#include <algorithm>
#include <cmath>

#include "BrickManager.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/world/Camera.h"

namespace {
// A mesh fills at most its unit box, scaled and turned with its object; the eight corners bound
// what is drawn.
constexpr float kCorner = 0.5f;

// Starts inside out, so the first Add sets all four sides; a box with no point added has no usable
// size.
struct Box {
    float left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    void Add(float x, float y) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
};

// The object's box on the screen; nothing when a corner lies behind the near plane, where the
// projection has no meaning.
std::optional<Box> Project(const engine::Transform& object, const engine::Transform& eye, float focal,
                           float nearPlane, float width, float height) {
    Box box;
    const engine::Quaternion toEye = eye.rotation().Inverse();
    for (int i = 0; i < 8; ++i) {
        // The three low bits of i choose the signs: 5 is binary 101, which gives (0.5, -0.5, 0.5).
        engine::Vector3 corner{i & 1 ? kCorner : -kCorner, i & 2 ? kCorner : -kCorner,
                               i & 4 ? kCorner : -kCorner};
        engine::Vector3 local = toEye * (object.TransformPoint(corner) - eye.position());
        if (local.z < nearPlane) return std::nullopt;
        // Y is subtracted because it grows upwards in the world but downwards on the screen. With
        // height 720 and focal 623.5, a corner 1 up and 10 ahead lands at 360 - 62.35, about
        // 297.7.
        box.Add(width / 2 + focal * local.x / local.z, height / 2 - focal * local.y / local.z);
    }
    return box;
}
}  // namespace

std::optional<engine::Rect> WallOnScreen(engine::Scene& scene) {
    engine::GameObject* internal = scene.FindWithTag("Internal");
    auto* bm = internal ? internal->GetComponent<Graniteworks::BrickManager>() : nullptr;
    if (!bm) return std::nullopt;
    // The game type only chooses the name: level 3 is extralvl3 in the daily game and lvl3
    // otherwise.
    const bool daily = scene.store().GetInt("gwk_gameType") == Graniteworks::GameTypes::kDaily;
    engine::GameObject* wall =
        scene.Find((daily ? "extralvl" : "lvl") + std::to_string(bm->GetCurrentLevel()));
    if (!wall) return std::nullopt;
    std::vector<const engine::Transform*> bricks;
    for (const engine::Transform* child : wall->transform().children())
        if (child->gameObject().CompareTag("Brick")) bricks.push_back(child);
    return BoxesOnScreen(scene, bricks);
}

std::optional<engine::Rect> BoxesOnScreen(engine::Scene& scene,
                                          const std::vector<const engine::Transform*>& objects) {
    engine::Camera* camera = engine::DrawingCamera(scene);
    if (!camera) return std::nullopt;
    const float width = static_cast<float>(scene.screen().width());
    const float height = static_cast<float>(scene.screen().height());
    // Dividing by 360 halves the angle and turns degrees into radians at once: 60 degrees and
    // height 720 give 360 / tan(30 degrees), about 623.5 pixels.
    const float focal = height / 2 / std::tan(camera->fieldOfView * 3.14159265f / 360);
    Box all;
    bool seen = false;
    for (const engine::Transform* object : objects) {
        std::optional<Box> b =
            Project(*object, camera->gameObject().transform(), focal, camera->nearClipPlane, width, height);
        // An object with a corner too near the camera is left out alone, without failing the whole
        // set.
        if (!b || b->right < 0 || b->left > width || b->bottom < 0 || b->top > height) continue;
        seen = true;
        all.Add(b->left, b->top);
        all.Add(b->right, b->bottom);
    }
    if (!seen) return std::nullopt;
    return engine::Rect{all.left, all.top, all.right - all.left, all.bottom - all.top};
}
