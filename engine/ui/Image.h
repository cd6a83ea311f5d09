#pragma once
// A sprite drawn in its object's rectangle, optionally filled only in part (a bar).
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

struct Sprite;

class Image final : public Component {
public:
    const Sprite* sprite = nullptr;  // nothing draws a plain rectangle in `color`
    Color color = Color::white();
    float fillAmount = 1;       // 0 to 1, the share drawn from the left
    bool raycastTarget = true;  // takes clicks (and so blocks what lies under it)
};

}  // namespace engine
