#pragma once
// The program's commands. Each returns the process exit code: 0 done, 1 a result the caller
// asked about was negative, 2 bad input (malformed data, a bad option, a failed script step).
// The headless commands that play one session end the process themselves with that code once their
// output is out (app/OneShotEnd.h).
#include <optional>
#include <string>
#include <vector>

#include "app/Attempt.h"
#include "app/SessionOptions.h"
#include "app/Solver.h"

struct DesktopOptions {
    int width = 1280, height = 720;
    std::optional<bool> fullscreen;  // nothing: as the player left it last time (windowed at first)
    int frames = 0;                  // 0: until the player quits
    std::string screenshotPath;      // write the last frame as a PNG
    std::string sessionScript;       // played before the frames are drawn
    int benchFrames = 0;             // draw this many frames of a run and print frames per second

    // A picture or a benchmark: the same on every run, whatever the player did before.
    bool repeatable() const { return !screenshotPath.empty() || benchFrames > 0; }
};

// Plays the game in a window.
int RunDesktop(const SessionOptions& options, const DesktopOptions& desktop);

// Loads the scene, runs the start-up and `frames` frames without a window.
int RunHeadless(const SessionOptions& options, int frames);

// Prints every stored key as key=value, sorted; or writes the given KEY=VALUE pairs first.
int RunPrefs(const SessionOptions& options, const std::vector<std::string>& assignments);

// Prints every wall's name and brick count, one a line; 1 when a wall is missing.
int RunWalls(const SessionOptions& options);

// Plays a script of player actions (see SessionScript.h) headless; 2 when a step fails.
int RunSession(const SessionOptions& options, const std::string& scriptPath);

// One attempt through the real input path; prints its result as one JSON line.
int RunAttempt(const SessionOptions& options, const AttemptSpec& plan);

// Writes the game's icon to `path`: an SVG when the name ends in .svg, else a PNG of `size` pixels a side.
int RunIcon(const std::string& path, int size);

// Plays a grid of drags at each wall asked for and prints a table; 1 when a wall has no win.
int RunSolve(const SolveRequest& request);
