/*
 * Hands both calls to the scene's private side, which this class reaches as a friend.
 */
#include "engine/core/SceneRunner.h"

#include "engine/core/Scene.h"

namespace engine {

void SceneRunner::Begin() {
    scene_.Begin();
}

void SceneRunner::Frame(float unscaledSeconds) {
    scene_.Frame(unscaledSeconds, times_);
}

}  // namespace engine
