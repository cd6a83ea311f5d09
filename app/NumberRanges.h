#pragma once
// The range of every number the command line and a session script take. Each is far beyond what
// a player or a test asks for and small enough that no run can overflow a counter, allocate
// without bound or never end.
#include <string>

namespace ranges {

constexpr int kMaxFrames = 1'000'000;     // --frames, --bench-frames, the script's frames N
constexpr double kMaxWaitSeconds = 3600;  // the script's wait SECONDS
constexpr int kMaxDragFrames = 3600;      // --drag-frames, the script's drag DX DY FRAMES
constexpr double kMaxDragPixels = 10000;  // --drag, --side, the script's drag DX DY
constexpr double kMinFps = 1, kMaxFps = 1000;
constexpr int kMaxJobs = 256;                                // solve --jobs
constexpr int kMinWindowSide = 160, kMaxWindowSide = 16384;  // --size WxH
constexpr int kMinIconSide = 16, kMaxIconSide = 1024;        // icon --size N

}  // namespace ranges

// A range as the error lines give it: "1 to 3".
std::string RangeText(double min, double max);
