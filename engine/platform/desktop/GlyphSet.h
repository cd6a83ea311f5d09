#pragma once
// The characters the UI has to draw, gathered from the texts in use, and split into the glyph
// ranges of the three fonts: DejaVu Sans for Latin, Cyrillic and the rest it covers, Noto Sans
// CJK for Japanese and Korean, Font Awesome for the icons (the private-use area). Only used
// characters go into the CJK and icon ranges, never whole blocks; the Latin and Cyrillic
// basics are always there, so a language switch rarely needs a new atlas.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace engine {

class GlyphSet {
public:
    GlyphSet();
    // Adds the characters of a UTF-8 text; true when one of them was new. Malformed bytes and
    // characters beyond the basic plane are skipped.
    bool Add(const std::string& utf8);

    // Zero-terminated inclusive pairs, as the font atlas takes them.
    std::vector<std::uint16_t> LatinRanges() const;
    std::vector<std::uint16_t> CjkRanges() const;
    std::vector<std::uint16_t> IconRanges() const;

private:
    std::set<std::uint16_t> used_;
};

// The code points of a UTF-8 text; malformed sequences are skipped.
std::vector<std::uint32_t> DecodeUtf8(const std::string& utf8);

}  // namespace engine
