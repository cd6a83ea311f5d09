#pragma once
// The window lives in a module beside the program (wallbreaker-window.so), opened only when a
// window is asked for: the headless commands start without SDL, OpenGL, audio or ImGui. The module
// takes the game itself from the program that opens it, so it must be the one built with it; the
// stamp tells.
#include "app/Commands.h"

extern "C" {
// The build the module belongs to: the version and the build folder, as WB_WINDOW_STAMP gave it.
const char* wallbreaker_window_stamp();
// Plays the game in a window, with RunDesktop's options and exit codes.
int wallbreaker_window_run(const SessionOptions* options, const DesktopOptions* desktop);
}

// The module's file name, looked for in the program's own folder.
inline constexpr const char* kWindowModuleFile = "wallbreaker-window.so";
