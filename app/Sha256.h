#pragma once
// SHA-256 of a file's bytes, as 64 lower-case hex digits: what the program checks its window module by.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

std::string Sha256Hex(std::string_view bytes);

// Nothing when the file cannot be read.
std::optional<std::string> Sha256OfFile(const std::filesystem::path& path);
