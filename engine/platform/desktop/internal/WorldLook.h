#pragma once
// Private to engine/platform/desktop: the look of the world, a bright, slightly warm day.
#include <glm/glm.hpp>

namespace engine::gl {

inline const glm::vec3 kZenith{0.30f, 0.56f, 0.90f};
inline const glm::vec3 kHorizon{0.80f, 0.90f, 0.98f};
// Below the horizon, where no ground is drawn, the sky shows the grass as it looks a few hundred
// units away in the haze, so the ground seems to run on to the horizon instead of ending in a
// grey band.
inline const glm::vec3 kGroundHaze{0.60f, 0.84f, 0.55f};
inline const glm::vec3 kSunColor{0.60f, 0.57f, 0.50f};
inline const glm::vec3 kSkyAmbient{0.60f, 0.64f, 0.72f};
inline const glm::vec3 kGroundAmbient{0.50f, 0.47f, 0.42f};
inline constexpr float kFogDensity = 0.0022f;

}  // namespace engine::gl
