#pragma once
// The options of a game that keeps nothing: its progress in memory, its language given (English
// unless a test needs another), everything else as a fresh player's.
#include <string>

#include "app/SessionOptions.h"

inline SessionOptions InMemoryOptions(const std::string& language = "English") {
    SessionOptions options;
    options.dataDir = ":memory:";
    options.language = language;
    return options;
}
