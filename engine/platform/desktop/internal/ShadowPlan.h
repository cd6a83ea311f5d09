#pragma once
// Private to engine/platform/desktop: which part of the shadow map a frame must draw again. The
// map is kept between frames; what stood still is in it already. When the light's view is the
// last frame's, only the rectangle around the casters that moved, came or went (where they were
// and where they are) is cleared and drawn; when the light's view changed, all of it.
//   ShadowPlan plan(kMapSize);
//   ShadowPlan::Redraw r = plan.Next(lightViewProjection, casters);
//   if (r.any()) { scissor to r; clear; draw the casters that plan.Touches(r, c) }
#include <glm/glm.hpp>

#include <cstddef>
#include <vector>

namespace engine::gl {

class ShadowPlan {
public:
    // One mesh instance in the light's view, as it stands this frame.
    struct Caster {
        const void* who = nullptr;  // the same object from frame to frame
        std::size_t mesh = 0;
        glm::mat4 model{1};
        glm::vec3 center{0};
        float radius = 0;
    };
    // The texels to draw again, [x0, x1) by [y0, y1); empty when nothing moved.
    struct Redraw {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool whole = false;
        bool any() const { return x1 > x0 && y1 > y0; }
    };

    explicit ShadowPlan(int mapSize) : size_(mapSize) {}
    // Compares with the last call's view and casters and keeps these for the next (`casters`
    // is sorted by `who` on the way).
    Redraw Next(const glm::mat4& lightViewProjection, std::vector<Caster>& casters);
    // Whether a caster reaches into the texels to draw again.
    bool Touches(const Redraw& r, const Caster& c) const;
    // Forgets the map, so that the next frame draws all of it (the map was lost or re-made).
    void Forget() { valid_ = false; }

private:
    Redraw Around(const Caster& c) const;
    int size_;
    bool valid_ = false;
    glm::mat4 view_{1};
    std::vector<Caster> last_;
};

}  // namespace engine::gl
