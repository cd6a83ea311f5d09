/*
 * Decodes an image file with stb_image into RGBA bytes and answers questions about its pixels. A
 * failed read gives an empty picture, for which At() returns transparent black everywhere and the
 * colour count is 0.
 */
#include "PngPixels.h"

#include <unordered_set>

#include <stb_image.h>

namespace desktoptest {

PngPixels PngPixels::Read(const std::string& path) {
    PngPixels png;
    int channels = 0;
    // The 4 asks for four bytes a pixel whatever the file holds; channels receives the file's own
    // count and isn't used.
    unsigned char* data = stbi_load(path.c_str(), &png.width, &png.height, &channels, 4);
    if (!data) return {};
    png.rgba.assign(data,
                    data + static_cast<std::size_t>(png.width) * static_cast<std::size_t>(png.height) * 4);
    stbi_image_free(data);
    return png;
}

engine::Color PngPixels::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    const unsigned char* p =
        &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) *
              4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

// Packs red, green and blue into one number as the key. Alpha is left out, so pixels that differ
// in alpha alone count once.
std::size_t PngPixels::DistinctColours() const {
    std::unordered_set<unsigned> seen;
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4)
        seen.insert(static_cast<unsigned>(rgba[i]) << 16 | static_cast<unsigned>(rgba[i + 1]) << 8 |
                    rgba[i + 2]);
    return seen.size();
}

}  // namespace desktoptest
