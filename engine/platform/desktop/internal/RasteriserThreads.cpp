/*
 * Works out a thread count from the window's pixels and the cores, and hands it to llvmpipe
 * through the environment.
 */
#include "engine/platform/desktop/internal/RasteriserThreads.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <thread>

namespace engine::gl {

namespace {
// Four threads for a 1280x720 window: twice what it needs for 60 frames a second.
constexpr long long kPixelsPerThread = 1280 * 720 / 4;
constexpr int kLeastThreads = 2;
}  // namespace

int RasteriserThreadsFor(long long pixels, unsigned cores) {
    // Rounds up: 1280x720 gives 4, and one more column of pixels gives 5.
    const long long wanted = (std::max(pixels, 0LL) + kPixelsPerThread - 1) / kPixelsPerThread;
    // hardware_concurrency() may return 0 for unknown, which counts as one core. This limit beats
    // kLeastThreads, so one core gets one thread.
    const long long most = std::max<long long>(cores, 1);
    return static_cast<int>(std::min(std::max<long long>(wanted, kLeastThreads), most));
}

void SizeRasteriserThreads(long long pixels) {
    if (std::getenv("LP_NUM_THREADS")) return;
    const std::string threads =
        std::to_string(RasteriserThreadsFor(pixels, std::thread::hardware_concurrency()));
    setenv("LP_NUM_THREADS", threads.c_str(), 0);
}

}  // namespace engine::gl
