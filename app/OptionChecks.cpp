/*
 * Turns option texts into numbers, level lists and window sizes, with DecimalWithin reading each
 * number. The parsers return nothing on bad text and leave the error line to their caller.
 */
#include "app/OptionChecks.h"

#include <limits>

namespace {
std::optional<int> WholeInt(std::string_view text) {
    return DecimalWithin<int>(text, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}
}  // namespace

CLI::Option* AddSeed(CLI::App& cmd, std::uint64_t& target) {
    // As a double this maximum rounds up to 2^64, so the reader's own overflow check does the
    // refusing, and the range text is spelled out by hand.
    return AddNumber(cmd, "--seed", target, 0, static_cast<double>(std::numeric_limits<std::uint64_t>::max()),
                     "Seed of the game's random numbers (default: 1, or in a window a new one every launch)",
                     "0 to 18446744073709551615");
}

std::optional<std::vector<int>> ParseLevels(const std::string& text, int min, int max) {
    const std::size_t dash = text.find('-');
    // Without a dash, substr takes the whole text. "3-5" gives 3, 4, 5, while "3-" and "-3" leave
    // one side empty and are refused.
    std::optional<int> first = WholeInt(std::string_view(text).substr(0, dash));
    std::optional<int> last =
        dash == std::string::npos ? first : WholeInt(std::string_view(text).substr(dash + 1));
    if (!first || !last || *first < min || *last > max || *first > *last) return std::nullopt;
    std::vector<int> levels;
    for (int level = *first; level <= *last; ++level) levels.push_back(level);
    return levels;
}

std::optional<std::pair<int, int>> ParseSize(const std::string& text) {
    const std::size_t x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    std::optional<int> width = WholeInt(std::string_view(text).substr(0, x));
    // A second x stays in this part, so "1280x720x2" fails as a number.
    std::optional<int> height = WholeInt(std::string_view(text).substr(x + 1));
    auto fits = [](std::optional<int> side, int min) {
        return side && *side >= min && *side <= ranges::kMaxWindowSide;
    };
    if (!fits(width, ranges::kMinWindowWidth) || !fits(height, ranges::kMinWindowHeight)) return std::nullopt;
    return std::pair{*width, *height};
}
