#pragma once
// The aim guide: while a drag is in progress, a row of marks shows the path the ball will take
// for the pull and the side aim of `Controls` as they are now, up to the front of the wall: on the
// track where it rolls, in the air where it flies, the head where it meets the wall's front. The
// path is the flight of a ghost of the ball (engine/physics/GhostRun.h) launched as the release
// would launch it: the impulse the release turns the angles into, from the bucket back at rest.
// The marks' colour and the power bar tell how hard: weak, firm, and too strong once the ghost no
// longer reaches the finish zone; the bar's notch is the pull where "TOO STRONG!" begins for a
// straight shot, found by ghost flights once per wall while the attempt is aimed.
// The flights share a budget of work a frame, so a frame never flies a whole one: a new aim is
// flown once the flight before it has finished, and the marks follow a finger that moves on a few
// frames behind. The aim the release launches is flown to its end even after the release, so that
// what the guide says of it is there. It only reads: no force, angle or bucket changes here. It
// hides at the release.
// The marks are the children of its object, each with a MeshRenderer; the last is the head. The
// power bar is optional scene content: the images "AimPowerBar", "AimPowerFill" (filled by the
// force) and "AimPowerLimit" (the notch, a child of the bar).
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/physics/GhostRun.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
class GameObject;
class Image;
class MeshRenderer;
class Scene;
class Transform;
struct Material;
}  // namespace engine

namespace Graniteworks {

class Controls;

class AimGuide : public engine::Component {
public:
    // Scene-set.
    float startAhead = 2.5f;    // no mark nearer the catapult along +x: the ball is still in the bucket
    float lift = 0.04f;         // above the surface, so that the marks never flicker into it
    float spacing = 1.2f;       // between marks, at least: a long path spreads them wider
    float strongestForce = 40;  // the power bar's full scale, and the strongest shot searched
    float firmShare = 0.6f;     // of the "TOO STRONG!" force, where a shot turns from weak to firm
    int workPerFrame = 400;     // of ghost flights a frame, all together (GhostRun::Fly)
    const engine::Material* weakMaterial = nullptr;
    const engine::Material* mediumMaterial = nullptr;
    const engine::Material* strongMaterial = nullptr;

    void Start() override;
    // The guide for the angles this frame's drag left, then the "TOO STRONG!" search.
    void LateUpdate() override;

    // The launch impulse (x, 0, z) in scene axes that releasing now would give, from the pull and
    // side angles as the release computes the forces.
    static engine::Vector3 ImpulseOf(float rotationX, float rotationY);
    // The x of the current wall's front: the face of its bricks nearest the catapult; nothing when
    // the scene has no current wall or the wall no brick.
    static std::optional<float> WallFront(engine::Scene& scene);

    bool shown() const { return shown_; }
    // The last flight flown to its end, and the launch impulse it was flown for (nothing before the
    // first of an attempt's drags).
    const engine::GhostFlight& flight() const { return flight_; }
    std::optional<engine::Vector3> flownFor() const { return laidFor_; }
    // Where across the track (world z) that flight crosses the wall's front; nothing when it does
    // not get there.
    std::optional<float> predictedZ() const;
    // The forward force from which a straight shot no longer reaches the finish zone, once searched;
    // nothing while searching, or when even `strongestForce` reaches it.
    std::optional<float> tooStrongForce() const { return searchDone_ ? tooStrong_ : std::nullopt; }
    // That flight does not reach the finish zone.
    bool tooStrongNow() const { return laidFor_ && goal_ && !flight_.enteredGoal; }

private:
    struct Mark {
        engine::Transform* transform;
        engine::MeshRenderer* renderer;
    };
    struct PowerBar {
        engine::Image* bar = nullptr;
        engine::Image* fill = nullptr;
        engine::Image* limit = nullptr;
        float width = 0;
    };

    // AimGuideForecast.cpp: the ghost flights.
    std::unique_ptr<engine::GhostRun> Flight(engine::Vector3 impulse, float frontX) const;
    // Flies the aim's flight on within the budget; true when it has just finished.
    bool FlyAim(int& budget);
    bool SearchKeyChanged();
    void Search(int& budget);
    void SearchAnswer(bool reachesFinish);
    // AimGuide.cpp: the marks and the bar.
    void Show(bool shown);
    void Lay();
    void ShowPower(float force);
    const engine::Material* PowerMaterial(float force) const;
    bool Seen(engine::Vector3 eye, engine::Vector3 mark) const;
    void Place(const Mark& mark, engine::Vector3 centre, engine::Vector3 direction,
               const engine::Material* material);

    Controls* controls_ = nullptr;
    engine::Transform* catapult_ = nullptr;
    const engine::GameObject* goal_ = nullptr;  // the finish zone
    std::vector<Mark> marks_;
    PowerBar power_;
    bool shown_ = false;
    std::optional<float> front_;
    std::optional<engine::Vector3> laidFor_;  // the impulse the marks show
    engine::GhostFlight flight_;
    std::unique_ptr<engine::GhostRun> aimRun_;  // the flight being flown for an aim, and that aim
    engine::Vector3 aimRunFor_;
    bool dragging_ = false;
    engine::Vector3 lastAim_;  // of the drag's last frame, which the release launches

    // The search: the weakest failing force lies in (searchLow_, searchHigh_].
    // What the search depends on: the ball, the catapult's spot, the wall, the finish zone (which
    // may be fitted to the wall).
    struct SearchKey {
        const engine::GameObject* ball = nullptr;
        engine::Vector3 catapult;
        float front = 0;
        engine::Vector3 goalAt, goalSize;
        bool operator==(const SearchKey&) const = default;
    };
    std::optional<SearchKey> searchKey_;
    bool searchDone_ = false;
    std::unique_ptr<engine::GhostRun> searchRun_;
    int scanned_ = 0;
    float searchLow_ = 0, searchHigh_ = 0;
    std::optional<float> tooStrong_;
};

}  // namespace Graniteworks
