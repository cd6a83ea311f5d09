/*
 * Collects one row of timings per frame and turns them into a text table of medians. Add only
 * stores the row and sums the redraw counts; the sorting work waits until Table, which picks one
 * figure at a time out of all rows. Medians keep a few slow frames from distorting the result.
 */
#include "engine/platform/desktop/BenchReport.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {

// Takes a copy because nth_element reorders it. An even count gives the upper of the two middle
// values: for 1, 2, 3, 4 the index is 4 / 2 = 2, so the result is 3.
float Median(std::vector<float> values) {
    if (values.empty()) return 0;
    auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

}  // namespace

void BenchReport::Add(const FrameStats& drawn, float gameMs, float presentMs) {
    rows_.push_back({drawn.passes, gameMs, presentMs});
    worldsDrawn_ += drawn.worldDrawn;
    shadowsDrawn_ += drawn.shadowDrawn;
}

std::string BenchReport::Table() const {
    if (rows_.empty()) return {};
    struct Figure {
        const char* name;
        float (*of)(const Row&);
    };
    const Figure figures[] = {
        {"game frame", [](const Row& r) { return r.game; }},
        {"gather", [](const Row& r) { return r.passes.gather; }},
        {"shadow map", [](const Row& r) { return r.passes.shadow; }},
        {"lit pass", [](const Row& r) { return r.passes.lit; }},
        {"sky", [](const Row& r) { return r.passes.sky; }},
        {"edges", [](const Row& r) { return r.passes.edges; }},
        {"particles", [](const Row& r) { return r.passes.particles; }},
        {"compose", [](const Row& r) { return r.passes.compose; }},
        {"interface", [](const Row& r) { return r.passes.interface; }},
        {"present", [](const Row& r) { return r.present; }},
        {"whole frame",
         [](const Row& r) {
             // Summed within each frame before the median is taken, so this line need not equal
             // the sum of those above. Game times 1, 2, 9 and present times 9, 1, 2 have medians
             // of 2 each, but the frames total 10, 3, 11 with a median of 10.
             const PassTimes& p = r.passes;
             return r.game + p.gather + p.shadow + p.lit + p.sky + p.edges + p.particles + p.compose +
                    p.interface + r.present;
         }},
    };
    std::string out;
    char line[96];
    for (const Figure& f : figures) {
        std::vector<float> values;
        values.reserve(rows_.size());
        for (const Row& r : rows_) values.push_back(f.of(r));
        std::snprintf(line, sizeof line, "bench: %-12s %6.2f ms (median)\n", f.name, Median(values));
        out += line;
    }
    std::snprintf(line, sizeof line, "bench: world drawn in %d of %zu frames, shadow map in %d\n",
                  worldsDrawn_, rows_.size(), shadowsDrawn_);
    out += line;
    return out;
}

}  // namespace engine
