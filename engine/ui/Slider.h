#pragma once
// A bar that shows a value between two bounds through its fill image: the fill's fillAmount is
// the value's share of the range.
#include "engine/core/Component.h"

namespace engine {

class Image;

class Slider final : public Component {
public:
    float minValue = 0;
    float maxValue = 1;
    float value = 0;             // the scene's starting value; change it through SetValue
    Image* fillImage = nullptr;  // the fill child; without one the value is only kept

    void Awake() override { SetValue(value); }
    // Keeps the value within the bounds and shows it in the fill.
    void SetValue(float v);
    // The value's share of the range, 0 to 1; 0 when the range is empty.
    float normalizedValue() const;
};

}  // namespace engine
