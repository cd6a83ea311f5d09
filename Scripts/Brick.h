#pragma once
// A brick of a level wall, a direct child of its wall. Once the ball has reached the finish zone it
// watches whether it has been knocked along the world X axis by more than `thresholdMove`, and
// reports its first such movement to the level manager, once. Its rest pose is the world pose it
// has when it starts, so every brick must start before the level manager places the first wall.
#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class Collider;
class GameObject;
struct Material;
}  // namespace engine

namespace Graniteworks {

class BrickManager;
class PlayerManager;

class Brick final : public engine::Component {
public:
    bool objectMoved = false;
    bool initTimeSet = false;  // a second guard against counting twice
    engine::Vector3 lastPos;
    float thresholdMove = 0.4f;
    const engine::Material* defaultMaterial = nullptr;
    const engine::Material* touchedMaterial = nullptr;  // set by the level manager
    engine::Vector3 initBrickPos;
    engine::Quaternion initBrickRot;
    engine::GameObject* internalScript = nullptr;
    PlayerManager* pManager = nullptr;
    BrickManager* bManager = nullptr;

    void Start() override;
    void Update() override;
    // Back to the rest pose and look, held kinematic when it has a body, not counted.
    void ResetBrickPos();

    // The one collider the level manager switches: the first of box, sphere and mesh; nothing
    // when the brick has none.
    static engine::Collider* SwitchedCollider(const engine::GameObject& brick);

private:
    // Strictly more than the threshold either way along world X; height and Z do not count.
    bool ObjectMoved() const;
};

}  // namespace Graniteworks
