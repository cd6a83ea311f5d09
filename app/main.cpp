// The wallbreaker program: plays the game in a window, or runs it headless for tests and tools.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <csignal>
#include <iostream>
#include <thread>

#include "app/Commands.h"
#include "app/GameSession.h"
#include "app/NumberRanges.h"
#include "app/OptionChecks.h"
#include "engine/core/DebugLog.h"
#include "engine/core/Random.h"

namespace {
// Registers the shared options on one command, be it the program itself or a subcommand. CLI11
// keeps references to the variables, so o and date must outlive the parse. The date stays text
// until ApplyDate has checked it.
void AddSessionOptions(CLI::App& cmd, SessionOptions& o, std::string& date) {
    cmd.add_option("--assets", o.assetsDir,
                   "Folder of the scene data (default: the game's own, found from the program's place)");
    cmd.add_option("--data-dir", o.dataDir,
                   "Folder of the saved progress and the log (\":memory:\" keeps nothing)");
    cmd.add_option("--lang", o.language,
                   "System language by its English name, e.g. Portuguese (default: locale)");
    AddSeed(cmd, o.seed);
    cmd.add_option("--date", date, "Today's date as YYYY-MM-DD (default: the local date)");
    cmd.add_option("--ads", o.ads, "Rewarded videos: ok, fail or none")
        ->check(CLI::IsMember({"ok", "fail", "none"}));
    cmd.add_option("--signin", o.signin, "Game-services sign-in: ok or fail")
        ->check(CLI::IsMember({"ok", "fail"}));
}

// What --help says below the options: what no single option tells.
const char* kHelpFooter =
    R"(Every command takes the options above --headless (the data folder, the language, the seed,
the date, the services' answers and the scene data); a command ignores those it has no use for.

A session script (session SCRIPT, --session SCRIPT) has one step a line:
  tap NAME             click the named object through the game's own hit test
  drag DX DY [FRAMES]  one finger DX pixels right and DY down over FRAMES frames (30), then lifted
  hold DX DY [FRAMES]  the same stroke with the finger kept down
  lift                 the held finger comes up
  back                 the back key
  wait SECONDS         let SECONDS pass at the session's frame rate
  frames N             run N frames
  show                 print what the screen shows as one JSON line
Lines starting with # are comments; a line is at most 4096 bytes, a script and a show line 1 MiB.

In the window the mouse is the finger and its wheel scrolls the level map; Escape is the back
key; F11 or Alt+Enter switches full screen, which the next launch remembers.

The progress and the log are kept in $XDG_DATA_HOME/Graniteworks/WallBreaker (usually
~/.local/share/Graniteworks/WallBreaker) unless --data-dir names another folder.

Exit codes: 0 done; 1 the answer asked for is negative (solve: a wall cannot be won; walls: one
is missing; prefs --set: nothing could be saved); 2 bad input (an option, a script step,
malformed scene data) or no window could be opened.)";

// Four digits, two and two: the parser alone would also take a sign or a short year.
bool ApplyDate(const std::string& text, SessionOptions& o) {
    // Empty text is what an omitted --date leaves behind, so the date stays unset and this counts
    // as success.
    if (text.empty()) return true;
    // The lambda counts characters in its own i: in 2024-03-09 positions 4 and 7 must be dashes
    // and the other eight digits. The cast matters because isdigit is undefined for a negative
    // char.
    const bool shaped = text.size() == 10 && std::all_of(text.begin(), text.end(), [i = 0](char c) mutable {
                            const bool dash = i == 4 || i == 7;
                            ++i;
                            return dash ? c == '-' : std::isdigit(static_cast<unsigned char>(c)) != 0;
                        });
    // The shape alone does not make a date, so Parse has the last word. An o.date still empty
    // after this line is reported as bad input, whichever of the two tests refused it.
    if (shaped) o.date = engine::Date::Parse(text);
    if (!o.date)
        std::cerr << engine::OneLine("--date: expected a date as YYYY-MM-DD, got '" + text + "'") << '\n';
    return o.date.has_value();
}

// The standard and random levels and the endless ones all come from the 100 walls of a stage.
int MaxLevel(int mode) {
    // Mode 4 is the daily one, with five walls of its own.
    return mode == 4 ? 5 : 100;
}
}  // namespace

// Declares options and commands, parses, checks what the parser could not, then hands over to one
// Run function and returns its exit code. The options write into locals of this function, so their
// values may be read only after the parse. Rules that join two options, such as a level's limit in
// its mode, wait until then too, because the options may come in either order.
int main(int argc, char** argv) {
    // Past a file size limit a write comes back short, which the save file takes as a refused
    // write and plays on in memory; the signal's default would end the game instead.
    signal(SIGXFSZ, SIG_IGN);
    using namespace ranges;
    CLI::App app{"Wall Breaker: pull the catapult, knock down the wall."};
    app.set_version_flag("--version", GameSession::NameAndVersion());
    // At most one command is accepted. With none, the program itself runs, headless or in a
    // window.
    app.require_subcommand(0, 1);
    app.footer(kHelpFooter);
    SessionOptions options;
    std::string date;
    bool headless = false;
    int frames = 1;
    AddSessionOptions(app, options, date);
    app.add_flag("--headless", headless, "Run without a window (fixed frame time, fake services)");
    // The default of 1 is meant for the headless run. The window path below tests whether the
    // option was given and passes 0 if it was not.
    AddNumber(app, "--frames", frames, 0, kMaxFrames,
              "Frames to run headless, or to draw before --screenshot");

    std::vector<std::string> assignments;
    CLI::App* prefs =
        app.add_subcommand("prefs", "Print the saved progress as key=value lines, or change it");
    AddSessionOptions(*prefs, options, date);
    prefs->add_option("--set", assignments, "KEY=VALUE pairs to write (integers; gwk_language is text)");

    CLI::App* walls = app.add_subcommand("walls", "Print every wall's name and brick count");
    AddSessionOptions(*walls, options, date);

    // Every command writes into the same options, so they may stand before or after its name.
    std::string scriptPath;
    CLI::App* session = app.add_subcommand("session", "Play a script of player actions without a window");
    AddSessionOptions(*session, options, date);
    session
        ->add_option("SCRIPT", scriptPath,
                     "The script: tap NAME, drag DX DY [FRAMES], hold DX DY [FRAMES], lift, back, "
                     "wait S, frames N, show (below)")
        ->required();
    session->add_flag(
        "--keep-going", options.keepGoing,
        "Report a step that cannot be done on stderr and go on (the quit still ends the script)");

    std::string mode = "standard";
    // Fields of the plan that no option sets keep the defaults of AttemptSpec.
    AttemptSpec plan;
    CLI::App* run = app.add_subcommand("run", "Play one attempt headless and print its result as JSON");
    AddSessionOptions(*run, options, date);
    // Only these four names get past the parser, so ModeNumber below is handed one of them.
    run->add_option("--mode", mode, "Game mode")
        ->check(CLI::IsMember({"standard", "random", "endless", "daily"}));
    AddNumber(*run, "--stage", plan.stage, 1, 3, "Stage 1 to 3");
    // The mode may still be unread here, so the widest limit applies. With --mode daily, --level 7
    // passes this check and is refused after the parse, where the limit is 5.
    AddNumber(*run, "--level", plan.level, 1, MaxLevel(1), "Level (the daily wall 1 to 5 in the daily mode)");
    AddNumber(*run, "--ball", plan.ball, 1, 9, "Ball 1 to 9");
    // The range is symmetric because the sign gives the direction: a negative value moves the
    // finger up.
    AddNumber(*run, "--drag", plan.dragDown, -kMaxDragPixels, kMaxDragPixels,
              "Pixels the finger moves down the screen");
    AddNumber(*run, "--side", plan.dragSide, -kMaxDragPixels, kMaxDragPixels,
              "Pixels the finger moves to the right");
    AddNumber(*run, "--drag-frames", plan.dragFrames, 1, kMaxDragFrames, "Frames the drag lasts");
    // The frame rate belongs to the session, so it goes into the shared options and not into the
    // plan.
    AddNumber(*run, "--fps", options.fps, kMinFps, kMaxFps, "Frames per second of the headless clock");

    SolveRequest solve;
    // Kept as text until after the parse, since both the default and the upper limit depend on
    // --daily.
    std::string levels = "1-100";
    // hardware_concurrency may return 0 when the count is unknown, and the lower bound turns that
    // into one job. The bounds are unsigned because clamp needs all three arguments of one type.
    solve.jobs = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, unsigned(kMaxJobs)));
    CLI::App* solver = app.add_subcommand("solve", "Prove walls winnable over a grid of drags");
    solver->add_option("--levels", levels, "Walls A-B (default 1-100, or 1-5 with --daily)");
    solver->add_flag("--daily", solve.daily, "Play the daily-challenge walls");
    AddNumber(*solver, "--stage", solve.stage, 1, 3, "Stage whose catapult spot launches");
    AddNumber(*solver, "--ball", solve.ball, 1, 9, "Ball 1 to 9");
    AddNumber(*solver, "--grid", solve.grid, 1, 40,
              "Pulls of the grid, from a tap to a full stroke (and its aims)");
    AddNumber(*solver, "--sides", solve.sides, 1, 40,
              "Sideways aims of the grid (default: as many as pulls)");
    AddNumber(*solver, "--jobs", solve.jobs, 1, kMaxJobs, "Attempts played at once (default: the cores)");
    // The seed of every attempt and the walls and scene to solve; the data always stays in memory.
    AddSessionOptions(*solver, options, date);

    int iconSize = 256;
    std::string iconPath;
    CLI::App* icon =
        app.add_subcommand("icon", "Write the game's icon as a PNG, or as an SVG for a FILE.svg");
    AddNumber(*icon, "--size", iconSize, kMinIconSide, kMaxIconSide,
              "Pixels a side of the PNG (default 256)");
    // RunIcon receives none of these. They are accepted so that the icon command keeps the
    // footer's promise that every command takes them.
    AddSessionOptions(*icon, options, date);
    icon->add_option("FILE", iconPath, "The file to write")->required();

    DesktopOptions desktop;
    std::string size;
    // Two flags instead of one leave a third state, neither given, in which desktop.fullscreen is
    // not touched.
    bool windowed = false, fullscreen = false;
    app.add_flag("--windowed", windowed, "Open in a window (default: as the last launch was left)");
    app.add_flag("--fullscreen", fullscreen, "Open in borderless full screen");
    app.add_option("--size", size, "Window size as WxH (default 1280x720)");
    app.add_option("--screenshot", desktop.screenshotPath,
                   "Draw --frames frames, write the last as a PNG, quit");
    app.add_option("--session", desktop.sessionScript, "With --screenshot: play this script first");
    AddNumber(app, "--bench-frames", desktop.benchFrames, 0, kMaxFrames,
              "Draw N frames of a run and print frames per second");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 also reports --help and --version by throwing, with exit code 0, and app.exit
        // prints their text. Real errors all end in 2, whatever code CLI11 gives them, as the
        // footer says.
        if (e.get_exit_code() == 0) return app.exit(e);  // --help and --version
        std::cerr << engine::OneLine(std::string("wallbreaker: ") + e.what()) << '\n';
        return 2;
    }
    // Every value is checked whichever command runs, also those it has no use for.
    if (!ApplyDate(date, options)) return 2;
    // Without --size the width and height keep the defaults of DesktopOptions.
    if (!size.empty()) {
        std::optional<std::pair<int, int>> side = ParseSize(size);
        if (!side) {
            std::cerr << engine::OneLine("--size: takes WxH from " + std::to_string(kMinWindowWidth) + "x" +
                                         std::to_string(kMinWindowHeight) + " to " +
                                         std::to_string(kMaxWindowSide) + "x" +
                                         std::to_string(kMaxWindowSide) + ", got '" + size + "'")
                      << '\n';
            return 2;
        }
        std::tie(desktop.width, desktop.height) = *side;
    }

    // No more than one command can have been parsed, so the order of these tests does not matter
    // among the commands. They must stay ahead of the --headless test, or that flag would override
    // a named command.
    if (prefs->parsed()) return RunPrefs(options, assignments);
    if (solver->parsed()) {
        // count tells a typed range from the default. A typed 1-100 with --daily is therefore not
        // narrowed silently but checked against 1 to 5 as it stands.
        if (solve.daily && !solver->count("--levels")) levels = "1-5";
        const int last = MaxLevel(solve.daily ? 4 : 1);
        std::optional<std::vector<int>> walls = ParseLevels(levels, 1, last);
        if (!walls) {
            std::cerr << engine::OneLine("--levels: takes A-B or A within " + RangeText(1, last) + ", got '" +
                                         levels + "'")
                      << '\n';
            return 2;
        }
        solve.levels = std::move(*walls);
        // Copied after ApplyDate, so the solver's session carries the checked date along with the
        // other shared options.
        solve.session = options;
        return RunSolve(solve);
    }
    if (run->parsed()) {
        plan.mode = ModeNumber(mode);
        // The parser has already held the level within 1 to 100. This narrows the upper end to the
        // chosen mode.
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
    // Reached only when no command was named. From here on the game needs a window.
    if (headless) return RunHeadless(options, frames);
    // A player's game differs from launch to launch; a given seed, a picture or a benchmark repeats.
    if (!app.count("--seed") && !desktop.repeatable()) options.seed = engine::EntropySeed();
    if (fullscreen) desktop.fullscreen = true;
    // Tested last, so --windowed wins when both flags are given.
    if (windowed) desktop.fullscreen = false;
    // A 0 stands for no --frames given, so the headless default of 1 does not reach the window as
    // if the player had asked for one frame.
    desktop.frames = app.count("--frames") ? frames : 0;
    return RunDesktop(options, desktop);
}
