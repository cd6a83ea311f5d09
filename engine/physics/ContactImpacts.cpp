/*
 * Add checks only the cap, not the floor or the watching flag, and Take empties the queue so
 * gathering resumes.
 */
#include "engine/physics/ContactImpacts.h"

#include <utility>

namespace engine {

void ContactImpacts::Watch(float minImpulse) {
    watching_ = true;
    minImpulse_ = minImpulse;
}

std::vector<ContactImpact> ContactImpacts::Take() {
    return std::exchange(pending_, {});
}

void ContactImpacts::Add(const ContactImpact& impact) {
    if (pending_.size() < kKept) pending_.push_back(impact);
}

}  // namespace engine
