#include "engine/platform/desktop/DesktopLoop.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "engine/core/Scene.h"
#include "engine/platform/desktop/DesktopServices.h"
#include "engine/platform/desktop/DesktopWindow.h"

namespace engine {

namespace {
using RealClock = std::chrono::steady_clock;

float SecondsBetween(RealClock::time_point a, RealClock::time_point b) {
    return std::chrono::duration<float>(b - a).count();
}
}  // namespace

int RunDesktopLoop(Scene& scene, DesktopWindow& window, DesktopServices& services,
                   const DesktopRunOptions& options) {
    window.Attach(scene);
    window.SetOverlays(&services.overlays());
    services.UseLog(scene.log());
    const int limit = options.benchFrames > 0 ? options.benchFrames : options.frames;
    // Without vsync (a virtual display) an open-ended run still keeps to the display's rate.
    const bool pace = limit == 0 && !window.vsync();
    const int rate = scene.screen().refreshRate() > 0 ? scene.screen().refreshRate() : 60;
    const auto frameBudget = std::chrono::duration_cast<RealClock::duration>(
        std::chrono::duration<float>(1.0f / static_cast<float>(rate)));
    int result = 0;
    const RealClock::time_point start = RealClock::now();
    RealClock::time_point last = start;
    int frame = 0;
    while ((limit == 0 || frame < limit) && window.PollInput(scene)) {
        if (!window.drawing()) {
            // Away: the game stands still, and the time away does not count as a frame.
            if (window.TakeRepaint()) {
                window.Render(scene);
                window.Present();
            }
            window.WaitForEvents(100);
            last = RealClock::now();
            continue;
        }
        const RealClock::time_point now = RealClock::now();
        const float seconds =
            options.fixedFrameSeconds > 0 ? options.fixedFrameSeconds : SecondsBetween(last, now);
        last = now;
        services.Tick(seconds);
        if (options.beforeFrame) options.beforeFrame(frame);
        scene.Frame(seconds);
        window.Render(scene);
        ++frame;
        if (frame == limit && !options.screenshotPath.empty() &&
            !window.SaveScreenshot(options.screenshotPath)) {
            scene.log().LogError("SCREENSHOT: cannot write " + options.screenshotPath);
            result = 1;
        }
        window.Present();
        if (pace) std::this_thread::sleep_until(now + frameBudget);
    }
    if (options.benchFrames > 0) {
        float total = SecondsBetween(start, RealClock::now());
        std::printf("bench: %d frames in %.2f s: %.1f frames per second\n", frame, total,
                    total > 0 ? static_cast<float>(frame) / total : 0.0f);
    }
    return result;
}

}  // namespace engine
