/*
 * Ties the text names that scene data uses to component types and to pointers to their public
 * members. Each Register call opens one kind and the Field calls chained to it add its members, so
 * a member left out of the chain stays unknown to scene data.
 */
#include "engine/world/WorldKinds.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/world/AudioSource.h"
#include "engine/world/Camera.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/ParticleSystem.h"

namespace engine {

void RegisterWorldKinds(ComponentRegistry& registry) {
    registry.Register<Camera>("Camera")
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("clearToSky", &Camera::clearToSky)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("depth", &Camera::depth);
    registry.Register<MeshRenderer>("MeshRenderer")
        .Field("mesh", &MeshRenderer::mesh)
        .Field("material", &MeshRenderer::material);
    // Only the settings are listed. The playing flag and the burst queue are private run-time
    // state, so registering the kind does not start the stream: `playing_` begins false and turns
    // true through Play.
    registry.Register<ParticleSystem>("ParticleSystem")
        .Field("color", &ParticleSystem::color)
        .Field("endColor", &ParticleSystem::endColor)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("growth", &ParticleSystem::growth)
        .Field("rate", &ParticleSystem::rate)
        .Field("lifetime", &ParticleSystem::lifetime)
        .Field("emitRadius", &ParticleSystem::emitRadius)
        .Field("riseSpeed", &ParticleSystem::riseSpeed)
        .Field("burstSpeed", &ParticleSystem::burstSpeed)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("additive", &ParticleSystem::additive)
        .Field("square", &ParticleSystem::square);
    registry.Register<AudioSource>("AudioSource")
        .Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume);
}

}  // namespace engine
