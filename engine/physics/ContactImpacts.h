#pragma once
// The impacts of the physics world: two objects that have just come into contact, and how hard
// they met. A game that makes them heard or seen asks for them with Watch and takes them once a
// frame; until something watches, the world gathers nothing and the step costs nothing more.
#include <cstddef>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

class GameObject;

struct ContactImpact {
    GameObject* first = nullptr;  // of the two objects, the one created first
    GameObject* second = nullptr;
    // How hard they met: the momentum a blow that stops them along the contact's normal takes out
    // of the pair (their closing speed there before the blow, times their reduced mass), in mass
    // times units per second. A brick of mass 0.1 landing at 4 units per second on the ground
    // meets it with 0.4, on a free brick of its own mass with 0.2.
    float impulse = 0;
    Vector3 point;  // where, in world space
};

class ContactImpacts {
public:
    // From now on, gathers every new contact of at least `minImpulse`; a later call sets a new floor.
    void Watch(float minImpulse);
    bool watching() const { return watching_; }
    float minImpulse() const { return minImpulse_; }
    // The impacts since the last call, in the order they happened. At most kKept wait between two
    // calls; the ones after those are dropped.
    std::vector<ContactImpact> Take();
    static constexpr std::size_t kKept = 4096;

    // For the physics world.
    void Add(const ContactImpact& impact);
    void Clear() { pending_.clear(); }

private:
    bool watching_ = false;
    float minImpulse_ = 0;
    std::vector<ContactImpact> pending_;
};

}  // namespace engine
