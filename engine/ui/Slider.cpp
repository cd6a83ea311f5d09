/*
 * Keeps a slider's value within its bounds and passes its share of the range to the fill image.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/ui/Image.h"

namespace engine {

void Slider::SetValue(float v) {
    // std::clamp needs its low bound first, hence min and max. Reversed bounds work too: from 10
    // to 0, a value of 8 fills 0.2.
    value = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (fillImage) fillImage->fillAmount = normalizedValue();
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0;
    return (value - minValue) / (maxValue - minValue);
}

}  // namespace engine
