// The window module's entry: the game in a window on the desktop back end.
#include <fstream>
#include <iostream>

#include "app/Attempt.h"
#include "app/Commands.h"
#include "app/GameIcon.h"
#include "app/GameSession.h"
#include "app/NumberRanges.h"
#include "app/SessionScript.h"
#include "app/WindowModule.h"
#include "engine/core/DebugLog.h"
#include "engine/platform/desktop/DesktopLoop.h"
#include "engine/platform/desktop/DesktopServices.h"
#include "engine/platform/desktop/DesktopWindow.h"
#include "engine/scene/SceneLoader.h"

namespace {
int RunWindow(const SessionOptions& options, const DesktopOptions& desktop) {
    SessionOptions resolved = options;
    if (resolved.dataDir.empty()) resolved.dataDir = GameSession::DefaultDataDir();
    // Declared before the session, which is built on their platform, so the services also outlive
    // it. The log goes the other way: it belongs to the session and can be handed over only once
    // that exists.
    engine::DesktopServices services({resolved.dataDir, resolved.ads, resolved.signin != "fail", ""});
    GameSession session(resolved, true, services.platform());
    services.UseLog(session.log());
    try {
        session.Load();
    } catch (const engine::SceneLoadError& e) {
        std::cerr << engine::OneLine(e.what()) << '\n';
        return 2;
    }

    std::string error;
    engine::WindowOptions windowOptions;
    windowOptions.width = desktop.width;
    windowOptions.height = desktop.height;
    windowOptions.minWidth = ranges::kMinWindowWidth;
    windowOptions.minHeight = ranges::kMinWindowHeight;
    // A player's window opens as they left it; pictures and benchmarks are always the same.
    const bool repeatable = desktop.repeatable();
    // An explicit choice on the command line wins; without one, a repeatable run opens windowed
    // and a player's run takes the remembered state.
    windowOptions.fullscreen = desktop.fullscreen.value_or(!repeatable && services.fullscreenLeft());
    windowOptions.iconSide = 64;
    windowOptions.icon = DrawGameIcon(windowOptions.iconSide);
    auto window = engine::DesktopWindow::Open(windowOptions, error);
    if (!window) {
        std::cerr << engine::OneLine("wallbreaker: cannot open the window: " + error) << '\n';
        return 2;
    }
    // A repeatable run is left out, so taking a picture does not change how the player's next
    // window opens.
    if (!repeatable) services.RememberFullscreen(*window);

    engine::DesktopRunOptions run;
    run.frames = desktop.frames;
    run.screenshotPath = desktop.screenshotPath;
    run.benchFrames = desktop.benchFrames;
    // Pictures and benchmarks are repeatable: every frame lasts 1/60 s of game time.
    if (repeatable) run.fixedFrameSeconds = 1.0f / 60;
    // A frame count of 0 means running until the player quits, so a picture asked for without a
    // count gets exactly one frame.
    if (!desktop.screenshotPath.empty() && run.frames == 0) run.frames = 1;

    if (!desktop.sessionScript.empty()) {
        std::ifstream script;
        if (std::string why = OpenScript(desktop.sessionScript, script); !why.empty()) {
            std::cerr << engine::OneLine("wallbreaker: " + why) << '\n';
            return 2;
        }
        window->Attach(session.scene());
        // The script plays its frames before the desktop loop starts, so the services get their
        // ticks through this hook meanwhile.
        session.SetBeforeFrame([&services](float seconds) { services.Tick(seconds); });
        session.Begin();
        try {
            RunSessionScript(session, script, std::cout);
        } catch (const SessionStepError& e) {
            std::cerr << e.what() << '\n';
            return 2;
        }
    }
    if (desktop.benchFrames > 0) {
        // The frames measured are those of a run in flight: level 1 with a full pull.
        window->Attach(session.scene());
        session.Begin();
        // The default plan is standard stage 1, level 1, ball 1. StartAttempt only queues the
        // 30-frame drag; nothing has moved yet when it returns.
        AttemptSpec plan;
        if (std::string why = StartAttempt(session, plan); !why.empty()) {
            std::cerr << "wallbreaker: " << why << '\n';
            return 2;
        }
        // The desktop loop draws these frames, so the queued drag has to be fed to the scene's
        // input here, one frame at a time; without it the ball would never be launched. The
        // captured session lives until the loop returns.
        run.beforeFrame = [&session](int) { session.input().ApplyNextFrame(session.scene().input()); };
    }
    return engine::RunDesktopLoop(session.scene(), *window, services, run);
}
}  // namespace

// C linkage keeps the exported name unmangled, so it can be looked up by that exact name. Both
// pointers are dereferenced at once and must not be null.
extern "C" int wallbreaker_window_run(const SessionOptions* options, const DesktopOptions* desktop) {
    return RunWindow(*options, *desktop);
}
