#pragma once
// The aim guide: while a drag is in progress, a row of marks on the track in front of the
// catapult shows where and how hard the ball will go: it points along the launch impulse that
// the pull and the side angle of `Controls` make (the same numbers its release turns into the
// forces), grows with the pull, warms from the weak to the strong colour along its length, and
// turns with the side aim. It hides at the release. It only reads: no force, angle or bucket
// changes here.
// The marks are the children of its object, each with a MeshRenderer; the last is the head that
// sits at the tip. Each lies on the static surface below it (found by a ray), so the guide follows
// the track wherever the scene puts it; a mark over nothing stays hidden. The guide begins, at
// least `startAhead` from the catapult, where the camera first sees the track past the catapult
// and the ball in it.
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
class MeshRenderer;
class Transform;
struct Material;
}  // namespace engine

namespace Graniteworks {

class Controls;

class AimGuide : public engine::Component {
public:
    // Scene-set.
    float startAhead = 2.5f;     // where the guide begins, along +x from the catapult
    float unitsPerForce = 0.4f;  // guide length per unit of launch impulse
    float longest = 16;          // the guide stops growing here, and its colours span this
    float spacing = 1.25f;       // between marks
    float lift = 0.04f;          // above the surface, so that the marks never flicker into it
    const engine::Material* weakMaterial = nullptr;
    const engine::Material* mediumMaterial = nullptr;
    const engine::Material* strongMaterial = nullptr;

    void Start() override;
    void Update() override;

    // The launch impulse (x, 0, z) in scene axes that releasing now would give, from the pull and
    // side angles as the release computes the forces.
    static engine::Vector3 ImpulseOf(float rotationX, float rotationY);
    // The guide's length for that impulse.
    float LengthOf(engine::Vector3 impulse) const;
    bool shown() const { return shown_; }

private:
    struct Mark {
        engine::Transform* transform;
        engine::MeshRenderer* renderer;
    };
    void Show(bool shown);
    void Lay(engine::Vector3 impulse);
    // How far from the catapult along `direction` the drawing camera first sees the track.
    float FirstSeen(engine::Vector3 catapult, engine::Vector3 direction) const;
    std::optional<engine::SurfaceHit> SurfaceBelow(engine::Vector3 at) const;
    // Places one mark at `along` units from the start; false when no surface lies below it.
    bool Place(const Mark& mark, engine::Vector3 start, engine::Vector3 direction, float along);
    const engine::Material* MaterialAt(float along) const;

    Controls* controls_ = nullptr;
    engine::Transform* catapult_ = nullptr;
    std::vector<Mark> marks_;
    bool shown_ = false;
    float start_ = 0;  // where this drag's guide begins, from the catapult
};

}  // namespace Graniteworks
