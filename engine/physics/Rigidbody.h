#pragma once
// A body the physics world moves. Its shape is made of the enabled, non-trigger colliders of its
// object; without any it still falls but touches nothing. It turns about its collider's centre (about
// the object's origin when it has several). Removing or disabling it turns those colliders back into
// static ones. Setters take effect at once; the scene sets the first values.
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {

class ComponentRegistry;

// Frozen axes, in world space, combined with |. The values are the ones the scene data uses.
namespace RigidbodyConstraints {
inline constexpr int None = 0;
inline constexpr int FreezePositionX = 2;
inline constexpr int FreezePositionY = 4;
inline constexpr int FreezePositionZ = 8;
inline constexpr int FreezeRotationX = 16;
inline constexpr int FreezeRotationY = 32;
inline constexpr int FreezeRotationZ = 64;
inline constexpr int FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ;
inline constexpr int FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ;
inline constexpr int FreezeAll = FreezePosition | FreezeRotation;
}  // namespace RigidbodyConstraints

enum class ForceMode {
    Force,           // a push over the next step, in mass units times units per second squared
    Impulse,         // a change of momentum now: the velocity grows by impulse / mass
    VelocityChange,  // a change of velocity now, whatever the mass
};

class Rigidbody final : public Component {
public:
    // Never below a tiny positive mass: a massless moving body has no meaning.
    float mass() const;
    void SetMass(float mass);
    // Share of the spin lost per second, about; 0 keeps it.
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool on);
    // A kinematic body stays where the game puts it; it pushes dynamic bodies and is not pushed.
    bool isKinematic() const { return isKinematic_; }
    void SetKinematic(bool on);
    // Off: the body passes through everything and enters no trigger.
    bool detectCollisions() const { return detectCollisions_; }
    void SetDetectCollisions(bool on);
    // RigidbodyConstraints flags. Freezing an axis also drops the velocity along it.
    int constraints() const { return constraints_; }
    void SetConstraints(int frozenAxes);

    // Motion in world axes (angular in radians per second). Only a dynamic body in the world moves:
    // for any other these read zero and the calls below do nothing. Frozen axes keep no velocity.
    Vector3 velocity() const;
    void SetVelocity(Vector3 velocity);
    Vector3 angularVelocity() const;
    void SetAngularVelocity(Vector3 radiansPerSecond);
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    // Stops a dynamic body and puts it to sleep: it stays exactly where it is, at no cost, until
    // something moving touches it or the game moves or pushes it.
    void Sleep();
    // True while the body rests asleep; false for a body out of the world.
    bool IsSleeping() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend void RegisterPhysicsKinds(ComponentRegistry&);
    void Refresh(const Component* leaving = nullptr);
    void ApplySettings();

    float mass_ = 1;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    bool detectCollisions_ = true;
    int constraints_ = RigidbodyConstraints::None;
};

}  // namespace engine
