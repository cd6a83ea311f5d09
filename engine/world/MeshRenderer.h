#pragma once
// Draws a mesh at its object's pose. Meshes are unit sized (a box of side 1, a sphere of
// diameter 1) and take their size from the object's scale. Its enabled switch is its drawing.
#include <string>

#include "engine/core/Component.h"

namespace engine {

struct Material;

class MeshRenderer final : public Component {
public:
    std::string mesh = "box";  // "box", "sphere", "ramp", "cylinder", "plane" or a named mesh
    const Material* material =
        nullptr;  // may change at run time (a hit brick changes colour); nothing draws grey
};

}  // namespace engine
