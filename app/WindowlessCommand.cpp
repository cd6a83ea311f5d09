// The window of a headless-only build (WALLBREAKER_DESKTOP off): there is none, so every way of
// running that needs one says so; the headless commands work as in any build.
#include <iostream>

#include "app/Commands.h"

int RunDesktop(const SessionOptions&, const DesktopOptions&) {
    std::cerr << "wallbreaker: this build has no window (built without the desktop back end); "
                 "run it with --headless or one of its commands\n";
    return 2;
}
