#pragma once
// The window lives in a module (wallbreaker-window.so), opened only when a window is asked for: the
// headless commands start without SDL, OpenGL, audio or ImGui. The module takes the game itself from
// the program that opens it, so it must be the one built with it: the build records its SHA-256 in
// the program, which checks the file before opening it.
#include "app/Commands.h"

extern "C" {
// Plays the game in a window, with RunDesktop's options and exit codes.
int wallbreaker_window_run(const SessionOptions* options, const DesktopOptions* desktop);
}

// The module's file name, looked for beside the program and in ../lib/wallbreaker/.
inline constexpr const char* kWindowModuleFile = "wallbreaker-window.so";

// The module's SHA-256 as the build recorded it, 64 lower-case hex digits (written by the build).
const char* WindowModuleDigest();
