/*
 * Turns option text into numbers or an error line. The two validators hand CLI11 an empty string
 * to accept a value and a message to refuse it, while the two parsers return nothing for bad text
 * and share one strict integer reader.
 */
#include "app/OptionChecks.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "app/NumberRanges.h"

namespace {
std::optional<int> WholeInt(std::string_view text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so its end must match the text's:
    // "12a" fails, as do "+5", " 5" and a number too large for int.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}
}  // namespace

CLI::Validator Within(double min, double max) {
    return CLI::Validator(
        [min, max](std::string& text) -> std::string {
            char* end = nullptr;
            const double value = std::strtod(text.c_str(), &end);
            // strtod reports how far it read, so "5x" is refused here; NaN parses but fails both
            // comparisons below.
            const bool number = !text.empty() && end == text.c_str() + text.size();
            if (number && value >= min && value <= max) return {};
            return "takes " + RangeText(min, max) + ", got '" + text + "'";
        },
        RangeText(min, max));
}

CLI::Validator AnySeed() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            if (!text.empty() &&
                std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
                return {};
            return "takes 0 to 18446744073709551615, got '" + text + "'";
        },
        "0 to 18446744073709551615");
}

std::optional<std::vector<int>> ParseLevels(const std::string& text, int min, int max) {
    const std::size_t dash = text.find('-');
    // Without a dash substr takes the whole text, so "5" gives 5 to 5. "3-7" gives 3 to 7, and
    // "-3" fails on its empty first half.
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
    // Splitting at the first x leaves "720x2" as the height of "1280x720x2", which is refused.
    std::optional<int> height = WholeInt(std::string_view(text).substr(x + 1));
    auto fits = [](std::optional<int> side) {
        return side && *side >= ranges::kMinWindowSide && *side <= ranges::kMaxWindowSide;
    };
    if (!fits(width) || !fits(height)) return std::nullopt;
    return std::pair{*width, *height};
}
