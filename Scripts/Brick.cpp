/*
 * Detects a brick's first real displacement and passes it on. Start records the rest pose, Update
 * compares the current X with it while the finish camera is active, and a hit recolours the brick,
 * notifies the level manager and sets off the impact effect. ResetBrickPos clears the flags, so
 * the same brick can count again in the next run.
 */
#include "Brick.h"

#include "BrickImpact.h"
#include "BrickManager.h"
#include "PlayerManager.h"
#include "engine/core/Lookup.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/world/MeshRenderer.h"

namespace Graniteworks {

namespace {
const char* kWho = "Brick";
}

void Brick::Start() {
    internalScript = engine::RequireTagged(scene(), "Internal", kWho);
    bManager = engine::RequireComponent<BrickManager>(scene(), internalScript, "BrickManager", kWho);
    pManager = engine::RequireComponent<PlayerManager>(scene(), internalScript, "PlayerManager", kWho);
    lastPos = initBrickPos = transform().position();
    initBrickRot = transform().rotation();
    // Taken before any recolouring, since both the reset and the colour of the chips rely on it.
    if (auto* renderer =
            engine::RequireComponent<engine::MeshRenderer>(scene(), &gameObject(), "MeshRenderer", kWho))
        defaultMaterial = renderer->material;
}

void Brick::Update() {
    if (!pManager || !pManager->finishCameraActive || objectMoved || !ObjectMoved() || initTimeSet) return;
    objectMoved = true;
    initTimeSet = true;
    if (auto* renderer = gameObject().GetComponent<engine::MeshRenderer>())
        renderer->material = touchedMaterial;
    if (bManager) bManager->NotifyBrick();
    BrickImpact::AtFirstHit(gameObject(), defaultMaterial);
}

// lastPos keeps its value from Start, so slow drift adds up: with the threshold at 0.4, two shifts
// of 0.3 the same way count as moved.
bool Brick::ObjectMoved() const {
    float dx = transform().position().x - lastPos.x;
    return dx > thresholdMove || dx < -thresholdMove;
}

void Brick::ResetBrickPos() {
    auto* body = gameObject().GetComponent<engine::Rigidbody>();
    if (body) body->SetKinematic(false);
    // World pose, so the wall must already stand in its place; moving it afterwards would carry
    // the brick along.
    transform().SetRotation(initBrickRot);
    transform().SetPosition(initBrickPos);
    if (body) body->SetKinematic(true);
    if (auto* renderer = gameObject().GetComponent<engine::MeshRenderer>())
        renderer->material = defaultMaterial;
    objectMoved = false;
    initTimeSet = false;
}

engine::Collider* Brick::SwitchedCollider(const engine::GameObject& brick) {
    if (auto* box = brick.GetComponent<engine::BoxCollider>()) return box;
    if (auto* sphere = brick.GetComponent<engine::SphereCollider>()) return sphere;
    return brick.GetComponent<engine::MeshCollider>();
}

}  // namespace Graniteworks
