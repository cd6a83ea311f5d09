#include "engine/platform/desktop/internal/ShadowPlan.h"

#include <algorithm>
#include <cmath>

namespace engine::gl {

namespace {

// Past this share of the map a clear of all of it is as cheap as the rectangle, and simpler.
constexpr float kMostPart = 0.4f;
// The lit pass filters between neighbouring texels; a texel more on every side keeps a redrawn
// rectangle from leaving a seam.
constexpr int kMargin = 2;

void Grow(ShadowPlan::Redraw& r, const ShadowPlan::Redraw& by) {
    if (!by.any()) return;
    if (!r.any()) {
        r = by;
        return;
    }
    r.x0 = std::min(r.x0, by.x0);
    r.y0 = std::min(r.y0, by.y0);
    r.x1 = std::max(r.x1, by.x1);
    r.y1 = std::max(r.y1, by.y1);
}

bool SamePose(const ShadowPlan::Caster& a, const ShadowPlan::Caster& b) {
    return a.mesh == b.mesh && a.model == b.model;
}

}  // namespace

ShadowPlan::Redraw ShadowPlan::Around(const Caster& c) const {
    // The light's view is orthographic: a sphere shows as a disc of one size wherever it is.
    glm::vec4 at = view_ * glm::vec4(c.center, 1);
    float unitsToNdc = glm::length(glm::vec3(view_[0][0], view_[1][0], view_[2][0]));
    float half = static_cast<float>(size_) / 2;
    float r = c.radius * unitsToNdc * half + kMargin;
    float x = (at.x + 1) * half, y = (at.y + 1) * half;
    Redraw out;
    out.x0 = std::clamp(static_cast<int>(std::floor(x - r)), 0, size_);
    out.y0 = std::clamp(static_cast<int>(std::floor(y - r)), 0, size_);
    out.x1 = std::clamp(static_cast<int>(std::ceil(x + r)), 0, size_);
    out.y1 = std::clamp(static_cast<int>(std::ceil(y + r)), 0, size_);
    return out;
}

ShadowPlan::Redraw ShadowPlan::Next(const glm::mat4& lightViewProjection, std::vector<Caster>& casters) {
    std::sort(casters.begin(), casters.end(),
              [](const Caster& a, const Caster& b) { return std::less<const void*>()(a.who, b.who); });
    Redraw r;
    if (!valid_ || lightViewProjection != view_) {
        r = {0, 0, size_, size_, true};
    } else {
        // Both lists are sorted by who: a walk through them side by side finds every caster
        // that moved, came or went.
        auto a = last_.begin(), b = casters.begin();
        while (a != last_.end() || b != casters.end()) {
            if (b == casters.end() || (a != last_.end() && std::less<const void*>()(a->who, b->who))) {
                Grow(r, Around(*a++));
            } else if (a == last_.end() || std::less<const void*>()(b->who, a->who)) {
                Grow(r, Around(*b++));
            } else {
                if (!SamePose(*a, *b)) {
                    Grow(r, Around(*a));
                    Grow(r, Around(*b));
                }
                ++a;
                ++b;
            }
        }
        float part = static_cast<float>(r.x1 - r.x0) * static_cast<float>(r.y1 - r.y0) /
                     (static_cast<float>(size_) * static_cast<float>(size_));
        if (r.any() && part > kMostPart) r = {0, 0, size_, size_, true};
    }
    valid_ = true;
    view_ = lightViewProjection;
    last_ = casters;
    return r;
}

bool ShadowPlan::Touches(const Redraw& r, const Caster& c) const {
    if (r.whole) return true;
    Redraw at = Around(c);
    return at.any() && at.x0 < r.x1 && r.x0 < at.x1 && at.y0 < r.y1 && r.y0 < at.y1;
}

}  // namespace engine::gl
