#pragma once
// The size of a UI object in reference pixels. Its place comes from the object's Transform: the
// local position's x and y are its centre relative to the parent's centre (y up, reference
// pixels), and the local scale and the turn about z apply to it and to its children.
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {

class RectTransform final : public Component {
public:
    float width = 100;
    float height = 100;

    Vector2 size() const { return {width, height}; }
};

}  // namespace engine
