/*
 * Checks how many threads RasteriserThreadsFor picks for a picture's pixel count and the machine's
 * cores, one table row per case.
 */
#include <gtest/gtest.h>

#include "engine/platform/desktop/internal/RasteriserThreads.h"

using engine::gl::RasteriserThreadsFor;

TEST(RasteriserThreads, AsManyAsTheWindowNeedsAndNoMoreThanTheCores) {
    struct Case {
        long long pixels;
        unsigned cores;
        int threads;
    };
    // With 15 cores the count follows the pixels until 15 caps it; zero cores still give one
    // thread.
    const Case cases[] = {
        {1280 * 720, 15, 4}, {1920 * 1080, 15, 9}, {3840 * 2160, 15, 15}, {320 * 180, 15, 2},
        {1280 * 720, 2, 2},  {1280 * 720, 1, 1},   {1280 * 720, 0, 1},    {0, 8, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RasteriserThreadsFor(c.pixels, c.cores), c.threads) << c.pixels << " pixels, " << c.cores;
}
