#pragma once
// Reads the "resources" block of a scene file into the scene's resources. Internal to the scene
// loader.
#include "engine/scene/internal/JsonValues.h"

namespace engine {
class Resources;
}

namespace engine::scenedata {

// Adds every sprite and material; a name that is already taken is an error.
void ReadResources(const Json& block, const DataSite& site, Resources& into);

}  // namespace engine::scenedata
