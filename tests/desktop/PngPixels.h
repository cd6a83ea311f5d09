#pragma once
// Reads a PNG back for the picture checks.
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace desktoptest {

struct PngPixels {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;  // top row first

    static PngPixels Read(const std::string& path);
    // The pixel at (x, y), y counted from the top, as 0-1 floats.
    engine::Color At(int x, int y) const;
    // How many different colours the picture holds (a blank one holds one).
    std::size_t DistinctColours() const;
};

}  // namespace desktoptest
