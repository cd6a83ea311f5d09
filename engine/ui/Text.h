#pragma once
// A UTF-8 text drawn in its object's rectangle.
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

class Text final : public Component {
public:
    std::string text;
    float fontSize = 32;  // reference pixels
    Color color = Color::black();
    TextAlign align = TextAlign::Center;
    bool bold = false;
};

}  // namespace engine
