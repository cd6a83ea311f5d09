#pragma once
// A small scene for the desktop back end, built in code: a camera looking along +x at a wall of
// a hundred bricks in two colours on a green ground under the sky, a far parked wall, a canvas
// with a rounded button, a label and a bar, and an event system.
#include <memory>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Scene.h"
#include "engine/math/Rect.h"

namespace desktoptest {

class DesktopScene {
public:
    engine::ComponentRegistry registry;
    std::unique_ptr<engine::Scene> scene;

    DesktopScene();
    engine::GameObject& Object(const std::string& name) { return *scene->Find(name); }

    // The colours the picture checks look for.
    static constexpr engine::Color kBrickA{0.86f, 0.32f, 0.26f, 1};
    static constexpr engine::Color kBrickB{0.96f, 0.82f, 0.30f, 1};
    static constexpr engine::Color kButton{0.20f, 0.70f, 0.36f, 1};
    // The button's rectangle in reference pixels (lower-left origin).
    static constexpr engine::Rect kButtonRect{540, 120, 200, 90};

private:
    engine::GameObject& Box(const std::string& name, engine::Vector3 at, engine::Vector3 scale,
                            const std::string& material, engine::GameObject* parent = nullptr);
};

}  // namespace desktoptest
