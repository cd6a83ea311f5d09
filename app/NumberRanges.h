#pragma once
// The range of every number the command line and a session script take. Each is far beyond what
// a player or a test asks for and small enough that no run can overflow a counter, allocate
// without bound or never end.
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace ranges {

constexpr int kMaxFrames = 1'000'000;     // --frames, --bench-frames, the script's frames N
constexpr double kMaxWaitSeconds = 3600;  // the script's wait SECONDS
constexpr int kMaxDragFrames = 3600;      // --drag-frames, the script's drag DX DY FRAMES
constexpr double kMaxDragPixels = 10000;  // --drag, --side, the script's drag DX DY
constexpr double kMinFps = 1, kMaxFps = 1000;
constexpr int kMaxJobs = 256;  // solve --jobs
// --size WxH, and the smallest the player may make the window: at half the interface's size its
// words and buttons can still be read and hit.
constexpr int kMinWindowWidth = 640, kMinWindowHeight = 360, kMaxWindowSide = 16384;
constexpr int kMinIconSide = 16, kMaxIconSide = 1024;  // icon --size N
constexpr std::size_t kMaxScriptLineBytes = 4096;      // one line of a session script
constexpr std::size_t kMaxScriptBytes = 1 << 20;       // a whole session script
constexpr std::size_t kMaxReportBytes = 1 << 20;       // what one show step prints

}  // namespace ranges

// A range as the error lines give it: "1 to 3".
std::string RangeText(double min, double max);

// The whole of `text` as a decimal number from min to max, or nothing: leading zeros do not make
// it octal, a sign other than a leading minus, a fraction where T is whole, NaN and a value past
// T's own range are all refused. Every number the program takes is read by this once.
template <class T>
std::optional<T> DecimalWithin(std::string_view text, double min, double max) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (!(static_cast<double>(value) >= min && static_cast<double>(value) <= max)) return std::nullopt;
    return value;
}
