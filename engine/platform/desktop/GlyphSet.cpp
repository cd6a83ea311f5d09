/*
 * Decodes UTF-8 texts into code points, keeps them in one sorted set and cuts that set into three
 * lists of ranges. The icon and CJK tests do not overlap and the Latin list takes what both turn
 * down, so a character lands in exactly one list. A true from Add means that ranges taken before
 * it no longer cover the set.
 */
#include "engine/platform/desktop/GlyphSet.h"

namespace engine {

namespace {

bool IsIcon(std::uint32_t c) {
    return c >= 0xE000 && c <= 0xF8FF;
}
// Hangul Jamo, CJK symbols, kana, CJK ideographs, Hangul syllables, full-width forms.
bool IsCjk(std::uint32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

// The set runs in ascending order, so a character either moves the last pair's end or opens a new
// pair: 0x41, 0x42, 0x43, 0x50 become 0x41, 0x43, 0x50, 0x50, 0.
std::vector<std::uint16_t> Ranges(const std::set<std::uint16_t>& chars, bool (*keep)(std::uint32_t)) {
    std::vector<std::uint16_t> out;
    for (std::uint16_t c : chars) {
        if (!keep(c)) continue;
        if (!out.empty() && out.back() + 1 == c)
            out.back() = c;
        else
            out.insert(out.end(), {c, c});
    }
    out.push_back(0);
    return out;
}

}  // namespace

std::vector<std::uint32_t> DecodeUtf8(const std::string& utf8) {
    std::vector<std::uint32_t> out;
    for (std::size_t i = 0; i < utf8.size();) {
        auto b = static_cast<unsigned char>(utf8[i]);
        int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
        // A stray continuation byte, or a sequence cut short by the end of the text, costs one
        // byte and decoding goes on.
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= utf8.size()) {
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload bits: E2 82 AC starts as 0x2, then grows to 0x82
        // and 0x20AC.
        std::uint32_t c = extra == 0 ? b : (b & (0x3Fu >> extra));
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) ok = false;
            c = (c << 6) | (next & 0x3Fu);
        }
        // After a bad sequence only the lead byte is skipped, so a character that starts right
        // behind it is still found.
        i += ok ? static_cast<std::size_t>(extra) + 1 : 1;
        if (ok) out.push_back(c);
    }
    return out;
}

GlyphSet::GlyphSet() {
    // Latin-1, Latin Extended-A, Cyrillic and the usual punctuation, for every language at once.
    for (std::uint32_t c = 0x20; c <= 0x17F; ++c) used_.insert(static_cast<std::uint16_t>(c));
    for (std::uint32_t c = 0x400; c <= 0x45F; ++c) used_.insert(static_cast<std::uint16_t>(c));
    for (std::uint32_t c = 0x2010; c <= 0x2026; ++c) used_.insert(static_cast<std::uint16_t>(c));
}

bool GlyphSet::Add(const std::string& utf8) {
    bool grew = false;
    // Nothing below 0x20 gets in, which keeps zero free to end the range lists.
    for (std::uint32_t c : DecodeUtf8(utf8))
        if (c >= 0x20 && c <= 0xFFFF) grew |= used_.insert(static_cast<std::uint16_t>(c)).second;
    return grew;
}

std::vector<std::uint16_t> GlyphSet::LatinRanges() const {
    return Ranges(used_, [](std::uint32_t c) { return !IsIcon(c) && !IsCjk(c); });
}

std::vector<std::uint16_t> GlyphSet::CjkRanges() const {
    return Ranges(used_, IsCjk);
}

std::vector<std::uint16_t> GlyphSet::IconRanges() const {
    return Ranges(used_, IsIcon);
}

}  // namespace engine
