// The wallbreaker program: plays the game in a window, or runs it headless for tests and tools.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <iostream>
#include <thread>

#include "app/Commands.h"
#include "app/GameSession.h"
#include "app/NumberRanges.h"
#include "app/OptionChecks.h"

namespace {
void AddSessionOptions(CLI::App& cmd, SessionOptions& o, std::string& date) {
    cmd.add_option("--assets", o.assetsDir,
                   "Folder of the scene data (default: the game's own, found from the program's place)");
    cmd.add_option("--data-dir", o.dataDir,
                   "Folder of the saved progress and the log (\":memory:\" keeps nothing)");
    cmd.add_option("--lang", o.language,
                   "System language by its English name, e.g. Portuguese (default: locale)");
    cmd.add_option("--seed", o.seed, "Seed of the game's random numbers")->check(AnySeed());
    cmd.add_option("--date", date, "Today's date as YYYY-MM-DD (default: the local date)");
    cmd.add_option("--ads", o.ads, "Rewarded videos: ok, fail or none")
        ->check(CLI::IsMember({"ok", "fail", "none"}));
    cmd.add_option("--signin", o.signin, "Game-services sign-in: ok or fail")
        ->check(CLI::IsMember({"ok", "fail"}));
}

// Four digits, two and two: the parser alone would also take a sign or a short year.
bool ApplyDate(const std::string& text, SessionOptions& o) {
    if (text.empty()) return true;
    const bool shaped = text.size() == 10 && std::all_of(text.begin(), text.end(), [i = 0](char c) mutable {
                            const bool dash = i == 4 || i == 7;
                            ++i;
                            return dash ? c == '-' : std::isdigit(static_cast<unsigned char>(c)) != 0;
                        });
    if (shaped) o.date = engine::Date::Parse(text);
    if (!o.date) std::cerr << "--date: expected a date as YYYY-MM-DD, got '" << text << "'\n";
    return o.date.has_value();
}

// The standard and random levels and the endless ones all come from the 100 walls of a stage.
int MaxLevel(int mode) {
    return mode == 4 ? 5 : 100;
}
}  // namespace

int main(int argc, char** argv) {
    using namespace ranges;
    CLI::App app{"Wall Breaker: pull the catapult, knock down the wall."};
    app.set_version_flag("--version", GameSession::NameAndVersion());
    app.require_subcommand(0, 1);
    SessionOptions options;
    std::string date;
    bool headless = false;
    int frames = 1;
    AddSessionOptions(app, options, date);
    app.add_flag("--headless", headless, "Run without a window (fixed frame time, fake services)");
    app.add_option("--frames", frames, "Frames to run headless")->check(Within(0, kMaxFrames));

    std::vector<std::string> assignments;
    CLI::App* prefs =
        app.add_subcommand("prefs", "Print the saved progress as key=value lines, or change it");
    prefs->add_option("--data-dir", options.dataDir, "Folder of the saved progress");
    prefs->add_option("--set", assignments, "KEY=VALUE pairs to write (integers; gwk_language is text)");

    CLI::App* walls = app.add_subcommand("walls", "Print every wall's name and brick count");

    // Every command writes into the same options, so they may stand before or after its name.
    std::string scriptPath;
    CLI::App* session = app.add_subcommand("session", "Play a script of player actions without a window");
    AddSessionOptions(*session, options, date);
    session
        ->add_option("SCRIPT", scriptPath,
                     "The script: tap NAME, drag DX DY [FRAMES], back, wait S, frames N, show")
        ->required();
    session->add_flag(
        "--keep-going", options.keepGoing,
        "Report a step that cannot be done on stderr and go on (the quit still ends the script)");

    std::string mode = "standard";
    AttemptSpec plan;
    CLI::App* run = app.add_subcommand("run", "Play one attempt headless and print its result as JSON");
    AddSessionOptions(*run, options, date);
    run->add_option("--mode", mode, "Game mode")
        ->check(CLI::IsMember({"standard", "random", "endless", "daily"}));
    run->add_option("--stage", plan.stage, "Stage 1 to 3")->check(Within(1, 3));
    run->add_option("--level", plan.level, "Level 1 to 100 (the daily wall 1 to 5 in the daily mode)");
    run->add_option("--ball", plan.ball, "Ball 1 to 9")->check(Within(1, 9));
    run->add_option("--drag", plan.dragDown, "Pixels the finger moves down the screen")
        ->check(Within(-kMaxDragPixels, kMaxDragPixels));
    run->add_option("--side", plan.dragSide, "Pixels the finger moves to the right")
        ->check(Within(-kMaxDragPixels, kMaxDragPixels));
    run->add_option("--drag-frames", plan.dragFrames, "Frames the drag lasts")
        ->check(Within(1, kMaxDragFrames));
    run->add_option("--fps", options.fps, "Frames per second of the headless clock")
        ->check(Within(kMinFps, kMaxFps));

    SolveRequest solve;
    std::string levels = "1-100";
    solve.jobs = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, unsigned(kMaxJobs)));
    CLI::App* solver = app.add_subcommand("solve", "Prove walls winnable over a grid of drags");
    solver->add_option("--levels", levels, "Walls A-B (default 1-100, or 1-5 with --daily)");
    solver->add_flag("--daily", solve.daily, "Play the daily-challenge walls");
    solver->add_option("--stage", solve.stage, "Stage whose catapult spot launches")->check(Within(1, 3));
    solver->add_option("--ball", solve.ball, "Ball 1 to 9")->check(Within(1, 9));
    solver->add_option("--grid", solve.grid, "Drags per side of the grid")->check(Within(1, 40));
    solver->add_option("--jobs", solve.jobs, "Attempts played at once (default: the cores)")
        ->check(Within(1, kMaxJobs));
    solver->add_option("--seed", solve.session.seed, "Seed of every attempt")->check(AnySeed());
    solver->add_option("--assets", solve.session.assetsDir, "Folder of the walls and scene to solve");

    int iconSize = 256;
    std::string iconPath;
    CLI::App* icon =
        app.add_subcommand("icon", "Write the game's icon as a PNG, or as an SVG for a FILE.svg");
    icon->add_option("--size", iconSize, "Pixels a side of the PNG (default 256)")
        ->check(Within(kMinIconSide, kMaxIconSide));
    icon->add_option("FILE", iconPath, "The file to write")->required();

    DesktopOptions desktop;
    std::string size;
    bool windowed = false;
    app.add_flag("--windowed", windowed, "Open in a window (the default)");
    app.add_flag("--fullscreen", desktop.fullscreen, "Open in borderless full screen");
    app.add_option("--size", size, "Window size as WxH (default 1280x720)");
    app.add_option("--screenshot", desktop.screenshotPath,
                   "Draw --frames frames, write the last as a PNG, quit");
    app.add_option("--session", desktop.sessionScript, "With --screenshot: play this script first");
    app.add_option("--bench-frames", desktop.benchFrames,
                   "Draw N frames of a run and print frames per second")
        ->check(Within(0, kMaxFrames));

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        if (e.get_exit_code() == 0) return app.exit(e);  // --help and --version
        std::cerr << "wallbreaker: " << e.what() << '\n';
        return 2;
    }
    if (!ApplyDate(date, options)) return 2;

    if (prefs->parsed()) return RunPrefs(options, assignments);
    if (solver->parsed()) {
        if (solve.daily && !solver->count("--levels")) levels = "1-5";
        const int last = MaxLevel(solve.daily ? 4 : 1);
        std::optional<std::vector<int>> walls = ParseLevels(levels, 1, last);
        if (!walls) {
            std::cerr << "--levels: takes A-B or A within " << RangeText(1, last) << ", got '" << levels
                      << "'\n";
            return 2;
        }
        solve.levels = std::move(*walls);
        return RunSolve(solve);
    }
    if (run->parsed()) {
        plan.mode = ModeNumber(mode);
        if (plan.level < 1 || plan.level > MaxLevel(plan.mode)) {
            std::cerr << "--level: takes " << RangeText(1, MaxLevel(plan.mode)) << " in the " << mode
                      << " mode, got '" << plan.level << "'\n";
            return 2;
        }
        return RunAttempt(options, plan);
    }
    if (session->parsed()) return RunSession(options, scriptPath);
    if (walls->parsed()) return RunWalls(options);
    if (icon->parsed()) return RunIcon(iconPath, iconSize);
    if (headless) return RunHeadless(options, frames);
    if (!size.empty()) {
        std::optional<std::pair<int, int>> side = ParseSize(size);
        if (!side) {
            std::cerr << "--size: takes WxH with each side " << RangeText(kMinWindowSide, kMaxWindowSide)
                      << ", got '" << size << "'\n";
            return 2;
        }
        std::tie(desktop.width, desktop.height) = *side;
    }
    if (windowed) desktop.fullscreen = false;
    desktop.frames = app.count("--frames") ? frames : 0;
    return RunDesktop(options, desktop);
}
