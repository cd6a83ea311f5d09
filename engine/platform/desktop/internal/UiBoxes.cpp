#include "engine/platform/desktop/internal/UiBoxes.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace engine::gl {

namespace {

// A part drawn on its own costs about as much as this many more pixels drawn in another part.
constexpr float kPartCost = 64 * 64;
// More boxes than this and the cheapest merges are made until there are no more.
constexpr std::size_t kMostBoxes = 8;

UiArea Union(const UiArea& a, const UiArea& b) {
    return {{std::min(a.lo.x, b.lo.x), std::min(a.lo.y, b.lo.y)},
            {std::max(a.hi.x, b.hi.x), std::max(a.hi.y, b.hi.y)}};
}

float Area(const UiArea& a) {
    return std::max(a.hi.x - a.lo.x, 0.0f) * std::max(a.hi.y - a.lo.y, 0.0f);
}

// The pixels drawn once more when two boxes are drawn as one, less the cost of a part saved:
// boxes that overlap or lie close merge, the four sides of a growing frame do not.
float MergeCost(const UiArea& a, const UiArea& b) {
    return Area(Union(a, b)) - Area(a) - Area(b) - kPartCost;
}

// What of `p` lies outside `a`, as up to four boxes: the rows above and below it, and the parts
// beside it in its rows.
void Subtract(const UiBox& p, const UiBox& a, std::vector<UiBox>& out) {
    if (p.x1 <= a.x0 || a.x1 <= p.x0 || p.y1 <= a.y0 || a.y1 <= p.y0) {
        out.push_back(p);
        return;
    }
    const int top = std::max(p.y0, a.y0), bottom = std::min(p.y1, a.y1);
    if (p.y0 < top) out.push_back({p.x0, p.y0, p.x1, top});
    if (bottom < p.y1) out.push_back({p.x0, bottom, p.x1, p.y1});
    if (p.x0 < a.x0) out.push_back({p.x0, top, a.x0, bottom});
    if (a.x1 < p.x1) out.push_back({a.x1, top, p.x1, bottom});
}

}  // namespace

void UiBoxes::Add(ImVec2 lo, ImVec2 hi) {
    const UiArea added{lo, hi};
    for (UiArea& b : boxes_)
        if (MergeCost(b, added) <= 0) {
            b = Union(b, added);
            return;
        }
    boxes_.push_back(added);
}

void UiBoxes::MergeAt(std::size_t i, std::size_t j) {
    boxes_[i] = Union(boxes_[i], boxes_[j]);
    boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(j));
}

std::vector<UiBox> UiBoxes::Done(ImVec2 displaySize) {
    // A box grown by a merge may now be worth merging with another.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < boxes_.size() && !merged; ++i)
            for (std::size_t j = i + 1; j < boxes_.size() && !merged; ++j)
                if (MergeCost(boxes_[i], boxes_[j]) <= 0) {
                    MergeAt(i, j);
                    merged = true;
                }
    }
    while (boxes_.size() > kMostBoxes) {
        std::size_t bi = 0, bj = 1;
        float least = FLT_MAX;
        for (std::size_t i = 0; i < boxes_.size(); ++i)
            for (std::size_t j = i + 1; j < boxes_.size(); ++j) {
                float cost = MergeCost(boxes_[i], boxes_[j]);
                if (cost < least) {
                    least = cost;
                    bi = i;
                    bj = j;
                }
            }
        MergeAt(bi, bj);
    }
    std::vector<UiBox> out;
    for (const UiArea& b : boxes_) {
        UiBox box{static_cast<int>(std::floor(std::max(b.lo.x - 1, 0.0f))),
                  static_cast<int>(std::floor(std::max(b.lo.y - 1, 0.0f))),
                  static_cast<int>(std::ceil(std::min(b.hi.x + 1, displaySize.x))),
                  static_cast<int>(std::ceil(std::min(b.hi.y + 1, displaySize.y)))};
        if (box.x0 < box.x1 && box.y0 < box.y1) out.push_back(box);
    }
    boxes_.clear();
    // The parts are put back from the kept world first and the interface drawn over all of them
    // after: a pixel in two parts would get the interface's translucent shapes twice. Where boxes
    // overlap (the sides of a growing frame at its corners), the later keeps what the earlier
    // leaves of it.
    std::vector<UiBox> apart;
    for (const UiBox& box : out) {
        std::vector<UiBox> pieces{box};
        for (const UiBox& a : apart) {
            std::vector<UiBox> left;
            for (const UiBox& p : pieces) Subtract(p, a, left);
            pieces = std::move(left);
        }
        apart.insert(apart.end(), pieces.begin(), pieces.end());
    }
    return apart;
}

}  // namespace engine::gl
