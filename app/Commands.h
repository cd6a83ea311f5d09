#pragma once
// The program's commands. Each returns the process exit code: 0 done, 1 a result the caller
// asked about was negative, 2 bad input (malformed data, a bad option, a failed script step).
#include <string>
#include <vector>

#include "app/SessionOptions.h"

// Loads the scene, runs the start-up and `frames` frames without a window.
int RunHeadless(const SessionOptions& options, int frames);

// Prints every stored key as key=value, sorted; or writes the given KEY=VALUE pairs first.
int RunPrefs(const SessionOptions& options, const std::vector<std::string>& assignments);

// Prints every wall's name and brick count, one a line; 1 when a wall is missing.
int RunWalls(const SessionOptions& options);
