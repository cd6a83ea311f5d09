/*
 * Queues each burst with a fresh serial, and drops the oldest beyond the cap.
 */
#include "engine/world/ParticleSystem.h"

namespace engine {

void ParticleSystem::Emit(Vector3 at, int count, float now, Color tint) {
    if (count <= 0) return;
    bursts_.push_back({at, count, now, tint, ++serial_});
    if (bursts_.size() > kKeptBursts) bursts_.pop_front();
}

}  // namespace engine
