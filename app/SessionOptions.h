#pragma once
// What every way of running the game shares: where data lives, the language the system reports,
// the seed and date that make a run repeatable, and the answers of the headless services.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Clock.h"

struct SessionOptions {
    std::string assetsDir;  // empty: the assets the program was built with
    std::string dataDir;    // empty: the per-user data folder; ":memory:" keeps nothing
    std::string language;   // the system language's English name; empty: from the locale
    std::uint64_t seed = 1;
    std::optional<engine::Date> date;
    int width = 1280, height = 720;
    float fps = 60;
    std::string ads = "ok";     // ok | fail | none
    std::string signin = "ok";  // ok | fail
    bool keepGoing = false;     // session: a step that cannot be done is reported and the script goes on
};
