#pragma once
// Checks of the command line's values that its parser cannot say by itself. Each failure is one
// line naming the option and what it takes.
#include <CLI/CLI.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// A number from min to max; NaN and infinities are outside every range.
CLI::Validator Within(double min, double max);

// A seed: any unsigned 64-bit number, written in digits (the parser alone would wrap "-1").
CLI::Validator AnySeed();

// "A-B" or "A" with min <= A <= B <= max; nothing when it is not.
std::optional<std::vector<int>> ParseLevels(const std::string& text, int min, int max);

// "WxH" with each side in the window range; nothing when it is not.
std::optional<std::pair<int, int>> ParseSize(const std::string& text);
