// The wallbreaker program: plays the game in a window, or runs it headless for tests and tools.
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/Commands.h"

namespace {
void AddSessionOptions(CLI::App& cmd, SessionOptions& o, std::string& date) {
    cmd.add_option("--assets", o.assetsDir, "Folder of the scene data (default: the one the program was built with)");
    cmd.add_option("--data-dir", o.dataDir, "Folder of the saved progress and the log (\":memory:\" keeps nothing)");
    cmd.add_option("--lang", o.language, "System language by its English name, e.g. Portuguese (default: locale)");
    cmd.add_option("--seed", o.seed, "Seed of the game's random numbers");
    cmd.add_option("--date", date, "Today's date as YYYY-MM-DD (default: the local date)");
    cmd.add_option("--ads", o.ads, "Rewarded videos: ok, fail or none")->check(CLI::IsMember({"ok", "fail", "none"}));
    cmd.add_option("--signin", o.signin, "Game-services sign-in: ok or fail")->check(CLI::IsMember({"ok", "fail"}));
}

bool ApplyDate(const std::string& text, SessionOptions& o) {
    if (text.empty()) return true;
    o.date = engine::Date::Parse(text);
    if (!o.date) std::cerr << "--date: expected YYYY-MM-DD, got '" << text << "'\n";
    return o.date.has_value();
}
}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Wall Breaker: pull the catapult, knock down the wall."};
    app.require_subcommand(0, 1);
    SessionOptions options;
    std::string date;
    bool headless = false;
    int frames = 1;
    AddSessionOptions(app, options, date);
    app.add_flag("--headless", headless, "Run without a window (fixed frame time, fake services)");
    app.add_option("--frames", frames, "Frames to run headless")->check(CLI::NonNegativeNumber);

    SessionOptions prefsOptions;
    std::vector<std::string> assignments;
    CLI::App* prefs = app.add_subcommand("prefs", "Print the saved progress as key=value lines, or change it");
    prefs->add_option("--data-dir", prefsOptions.dataDir, "Folder of the saved progress");
    prefs->add_option("--set", assignments, "KEY=VALUE pairs to write (integers; gwk_language is text)");

    CLI::App* walls = app.add_subcommand("walls", "Print every wall's name and brick count");

    CLI11_PARSE(app, argc, argv);
    if (!ApplyDate(date, options)) return 2;

    if (prefs->parsed()) return RunPrefs(prefsOptions, assignments);
    if (walls->parsed()) return RunWalls(options);
    if (headless) return RunHeadless(options, frames);
    std::cerr << "wallbreaker: the window is not available in this build; use --headless\n";
    return 2;
}
