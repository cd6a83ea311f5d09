#pragma once
// Writes a picture to a PNG file: `rgba` holds width x height pixels of four bytes, top row first.
#include <string>
#include <vector>

namespace engine {

bool WritePng(const std::string& path, int width, int height, const std::vector<unsigned char>& rgba);

}  // namespace engine
