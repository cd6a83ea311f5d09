#pragma once
// Checks of the command line's values that its parser cannot say by itself. Each failure is one
// line naming the option and what it takes.
#include <CLI/CLI.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/NumberRanges.h"

// Adds `name`, a decimal number from min to max, to `cmd`. The text is read once, by the reader
// that checks the range, so what is checked is what is used.
template <class T>
CLI::Option* AddNumber(CLI::App& cmd, const std::string& name, T& target, double min, double max,
                       const std::string& description, const std::string& range = {}) {
    const std::string takes = range.empty() ? RangeText(min, max) : range;
    CLI::Option* option = cmd.add_option_function<std::string>(
        name,
        [&target, name, min, max, takes](const std::string& text) {
            std::optional<T> value = DecimalWithin<T>(text, min, max);
            if (!value) throw CLI::ValidationError(name, "takes " + takes + ", got '" + text + "'");
            target = *value;
        },
        description);
    return option->type_name(takes);
}

// Adds `--seed`: any unsigned 64-bit number, in digits.
CLI::Option* AddSeed(CLI::App& cmd, std::uint64_t& target);

// "A-B" or "A" with min <= A <= B <= max; nothing when it is not.
std::optional<std::vector<int>> ParseLevels(const std::string& text, int min, int max);

// "WxH" with each side in the window range; nothing when it is not.
std::optional<std::pair<int, int>> ParseSize(const std::string& text);
