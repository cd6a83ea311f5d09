#pragma once
// Resources loaded by name: sprites (described as data: a shape, colours, an optional icon glyph)
// and materials. Addresses stay valid for the scene's life.
#include <string>
#include <unordered_map>

#include "engine/math/Color.h"

namespace engine {

struct Sprite {
    std::string name;
    std::string shape = "rounded";  // "rect", "rounded", "circle", "icon", "segments"
    Color color = Color::white();
    Color borderColor{0, 0, 0, 0};
    float cornerRadius = 12;
    float borderWidth = 0;
    std::string glyph;  // an icon-font glyph in UTF-8, drawn in the middle
    Color glyphColor = Color::white();
    int segments = 0;  // for "segments": how many of `segmentCount` parts are lit
    int segmentCount = 0;
};

struct Material {
    std::string name;
    Color color = Color::white();
    Color emission{0, 0, 0, 1};
    float smoothness = 0.3f;
    bool joints = false;  // a long box drawn as a row of bricks with mortar between them
};

class Resources {
public:
    const Sprite* FindSprite(const std::string& name) const;
    const Material* FindMaterial(const std::string& name) const;
    void Add(Sprite s) { sprites_[s.name] = std::move(s); }
    void Add(Material m) { materials_[m.name] = std::move(m); }

private:
    std::unordered_map<std::string, Sprite> sprites_;
    std::unordered_map<std::string, Material> materials_;
};

}  // namespace engine
