#include "app/DragStart.h"

#include "Controls.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/ui/Raycast.h"

std::optional<engine::Vector2> DragStart(engine::Scene& scene, float dx, float dy) {
    const float w = static_cast<float>(scene.screen().width());
    const float h = static_cast<float>(scene.screen().height());
    std::optional<engine::Rect> reserved;
    if (engine::GameObject* internal = scene.FindWithTag("Internal"))
        if (auto* controls = internal->GetComponent<Graniteworks::Controls>())
            reserved = controls->bannerArea;
    // Screen y grows upwards: a stroke DY down ends DY below where it starts.
    auto usable = [&](engine::Vector2 from) {
        engine::Vector2 to{from.x + dx, from.y - dy};
        for (engine::Vector2 p : {from, to}) {
            if (p.x < 0 || p.x > w || p.y < 0 || p.y > h) return false;
            if (reserved && reserved->Contains(p)) return false;
        }
        // A finger that lands on a button would press it instead of pulling the catapult.
        return engine::Raycast(scene, from) == nullptr;
    };
    // From the upper middle of the screen outwards, the way a thumb reaches for a pull.
    const float startX = w / 2 - dx / 2, startY = h / 2 + dy / 2;
    for (int ring = 0; ring < 12; ++ring)
        for (int ix = -ring; ix <= ring; ++ix)
            for (int iy = -ring; iy <= ring; ++iy) {
                if (std::max(std::abs(ix), std::abs(iy)) != ring) continue;
                engine::Vector2 from{startX + static_cast<float>(ix) * w / 24,
                                     startY + static_cast<float>(iy) * h / 24};
                if (usable(from)) return from;
            }
    return std::nullopt;
}
