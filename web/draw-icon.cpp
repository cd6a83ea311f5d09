// The page's icons come from the game's own drawing: draw-icon SIZE FILE writes its SIZE x SIZE
// pixels as raw red, green, blue and alpha bytes, top row first, for web/pack-page.js to pack.
// Built for the machine that builds the page, not for the browser.
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/GameIcon.h"

int main(int argc, char** argv) {
    const int size = argc == 3 ? std::atoi(argv[1]) : 0;
    if (size < 16 || size > 1024) {
        std::fprintf(stderr, "usage: draw-icon SIZE FILE (SIZE from 16 to 1024)\n");
        return 2;
    }
    const std::vector<unsigned char> pixels = DrawGameIcon(size);
    std::FILE* out = std::fopen(argv[2], "wb");
    const bool written = out && std::fwrite(pixels.data(), 1, pixels.size(), out) == pixels.size();
    if (out && std::fclose(out) != 0) return 1;
    return written ? 0 : 1;
}
