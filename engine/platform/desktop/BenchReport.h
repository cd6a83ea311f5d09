#pragma once
// What `--bench-frames` prints after its frames per second: the median milliseconds of each
// drawing pass over the frames, beside the game's own frame and the swap, and how many frames
// drew the world and the shadow map afresh.
//   engine::BenchReport report;
//   report.Add(window.lastFrame(), gameMs, presentMs);   // once a frame
//   std::puts(report.Table().c_str());
#include <string>
#include <vector>

#include "engine/platform/desktop/FrameStats.h"

namespace engine {

class BenchReport {
public:
    void Add(const FrameStats& drawn, float gameMs, float presentMs);
    // One line per figure, "bench: NAME MS" in the order of a frame; nothing without frames.
    std::string Table() const;

private:
    struct Row {
        PassTimes passes;
        float game = 0, present = 0;
    };
    std::vector<Row> rows_;
    int worldsDrawn_ = 0, shadowsDrawn_ = 0;
};

}  // namespace engine
