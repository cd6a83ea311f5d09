#include "engine/platform/desktop/internal/UiBoxes.h"

#include <algorithm>
#include <cmath>

namespace engine::gl {

namespace {

// Boxes closer than this merge: two draws of the interface cost more than a few pixels between.
constexpr float kNear = 8;
// More boxes than this and one box round all of them is cheaper to draw.
constexpr std::size_t kMostBoxes = 8;

bool Near(ImVec2 alo, ImVec2 ahi, ImVec2 blo, ImVec2 bhi) {
    return alo.x <= bhi.x + kNear && blo.x <= ahi.x + kNear && alo.y <= bhi.y + kNear &&
           blo.y <= ahi.y + kNear;
}

}  // namespace

void UiBoxes::Add(ImVec2 lo, ImVec2 hi) {
    for (Box& b : boxes_)
        if (Near(b.lo, b.hi, lo, hi)) {
            b.lo = {std::min(b.lo.x, lo.x), std::min(b.lo.y, lo.y)};
            b.hi = {std::max(b.hi.x, hi.x), std::max(b.hi.y, hi.y)};
            return;
        }
    boxes_.push_back({lo, hi});
}

std::vector<UiBox> UiBoxes::Done(ImVec2 displaySize) {
    // A box grown by a merge may now reach another.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < boxes_.size() && !merged; ++i)
            for (std::size_t j = i + 1; j < boxes_.size() && !merged; ++j)
                if (Near(boxes_[i].lo, boxes_[i].hi, boxes_[j].lo, boxes_[j].hi)) {
                    boxes_[i].lo = {std::min(boxes_[i].lo.x, boxes_[j].lo.x),
                                    std::min(boxes_[i].lo.y, boxes_[j].lo.y)};
                    boxes_[i].hi = {std::max(boxes_[i].hi.x, boxes_[j].hi.x),
                                    std::max(boxes_[i].hi.y, boxes_[j].hi.y)};
                    boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                }
    }
    if (boxes_.size() > kMostBoxes) {
        Box all = boxes_.front();
        for (const Box& b : boxes_) {
            all.lo = {std::min(all.lo.x, b.lo.x), std::min(all.lo.y, b.lo.y)};
            all.hi = {std::max(all.hi.x, b.hi.x), std::max(all.hi.y, b.hi.y)};
        }
        boxes_ = {all};
    }
    std::vector<UiBox> out;
    for (const Box& b : boxes_) {
        UiBox box{static_cast<int>(std::floor(std::max(b.lo.x - 1, 0.0f))),
                  static_cast<int>(std::floor(std::max(b.lo.y - 1, 0.0f))),
                  static_cast<int>(std::ceil(std::min(b.hi.x + 1, displaySize.x))),
                  static_cast<int>(std::ceil(std::min(b.hi.y + 1, displaySize.y)))};
        if (box.x0 < box.x1 && box.y0 < box.y1) out.push_back(box);
    }
    boxes_.clear();
    return out;
}

}  // namespace engine::gl
