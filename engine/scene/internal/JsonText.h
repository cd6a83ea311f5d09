#pragma once
// Scans over JSON text that the parser has already accepted. The parser keeps no positions and
// lets a key given twice through, so the loader asks the text itself for both.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine::scenedata {

struct TextPosition {
    std::size_t line = 1;    // 1-based
    std::size_t column = 1;  // 1-based, in bytes
};

// Line and column of a byte offset; an offset past the end gives the position after the last byte.
TextPosition PositionAt(std::string_view text, std::size_t offset);

// One JSON pointer step for an object key: "/" and the key with '~' and '/' escaped.
std::string PointerToken(std::string_view key);

struct TextFault {
    std::size_t offset = 0;
    std::string pointer;
    std::string what;
};

// The first key that repeats within one object, or the first value nested deeper than maxDepth.
std::optional<TextFault> FindTextFault(std::string_view validJson, int maxDepth);

// Byte offset where the value at a JSON pointer begins, or nothing when the pointer names no value.
std::optional<std::size_t> LocateValue(std::string_view validJson, std::string_view pointer);

}  // namespace engine::scenedata
