// `wallbreaker icon`: the build writes the installed icons with it, and the web page its own.
#include <fstream>
#include <iostream>

#include "app/Commands.h"
#include "app/GameIcon.h"
#include "engine/platform/png/PngFile.h"

int RunIcon(const std::string& path, int size) {
    bool written = false;
    if (path.ends_with(".svg")) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        written = static_cast<bool>(out << GameIconSvg() << std::flush);
    } else {
        written = engine::WritePng(path, size, size, DrawGameIcon(size));
    }
    if (!written) std::cerr << "wallbreaker: cannot write the icon to " << path << '\n';
    return written ? 0 : 1;
}
