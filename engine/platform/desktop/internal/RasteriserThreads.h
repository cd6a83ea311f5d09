#pragma once
// Private to engine/platform/desktop: how many threads Mesa's software rasteriser (llvmpipe)
// draws with, when the player has not said (LP_NUM_THREADS). It starts one per core, and every
// frame that draws wakes them all, also for a coin's square on the menu: on a machine with many
// cores that waking cost more than the menu's drawing. The game draws at most 60 frames a second,
// which a 1280x720 window gets from two cores, so it asks for what the window's size needs with
// room to spare. Hardware GL never reads the variable.
#include <string>

namespace engine::gl {

// The threads for a window of `pixels`, on a machine with `cores`.
int RasteriserThreadsFor(long long pixels, unsigned cores);

// Sets LP_NUM_THREADS for a window of `pixels` unless it is set already; before the first GL
// call of the process.
void SizeRasteriserThreads(long long pixels);

}  // namespace engine::gl
