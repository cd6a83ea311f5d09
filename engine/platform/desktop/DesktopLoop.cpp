#include "engine/platform/desktop/DesktopLoop.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "engine/core/FramePacer.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRunner.h"
#include "engine/platform/desktop/BenchReport.h"
#include "engine/platform/desktop/DesktopServices.h"
#include "engine/platform/desktop/DesktopWindow.h"

namespace engine {

namespace {
using RealClock = FramePacer::Clock;

float SecondsBetween(RealClock::time_point a, RealClock::time_point b) {
    return std::chrono::duration<float>(b - a).count();
}

float MillisecondsSince(RealClock::time_point a) {
    return SecondsBetween(a, RealClock::now()) * 1000;
}
}  // namespace

int RunDesktopLoop(Scene& scene, DesktopWindow& window, DesktopServices& services,
                   const DesktopRunOptions& options) {
    window.Attach(scene);
    window.SetOverlays(&services.overlays());
    services.UseLog(scene.log());
    const int limit = options.benchFrames > 0 ? options.benchFrames : options.frames;
    // Pictures and benchmarks run their fixed frames back to back; everything else keeps the
    // game's frames to the wall clock.
    const bool paced = options.fixedFrameSeconds <= 0;
    const float seconds = paced ? FramePacer::FrameSeconds() : options.fixedFrameSeconds;
    FramePacer pacer;
    FrameTimes times;
    const bool bench = options.benchFrames > 0;
    window.SetPassTiming(bench);
    BenchReport report;
    float gameMs = 0;
    int result = 0;
    const RealClock::time_point start = RealClock::now();
    pacer.Restart(start);
    int frame = 0;
    bool running = true;
    while (running && (limit == 0 || frame < limit)) {
        const int due = paced ? pacer.FramesDue(RealClock::now()) : 1;
        if (due == 0) {
            // The input is read only right before a game frame, so no movement of the finger is
            // read and then dropped.
            std::this_thread::sleep_until(pacer.NextDue());
            continue;
        }
        bool away = false;
        const RealClock::time_point gameStart = RealClock::now();
        // A display slower than the game gets several game frames per picture; each reads its own
        // input (the later ones find none), so a drag adds up the same either way.
        for (int i = 0; i < due && (limit == 0 || frame < limit); ++i) {
            if (!window.PollInput(scene)) {
                running = false;
                break;
            }
            if (!window.drawing()) {
                away = true;
                break;
            }
            services.Tick(seconds);
            if (options.beforeFrame) options.beforeFrame(frame);
            engine::SceneRunner(scene, bench ? &times : nullptr).Frame(seconds);
            ++frame;
        }
        gameMs = MillisecondsSince(gameStart);
        if (!running) break;
        if (away) {
            // The game stands still, and the time away does not count; a window uncovered meanwhile
            // shows the game as it was left.
            if (window.TakeRepaint()) {
                window.Render(scene);
                window.Present();
            }
            window.WaitForEvents(100);
            pacer.Restart(RealClock::now());
            continue;
        }
        window.Render(scene);
        if (frame == limit && !options.screenshotPath.empty() &&
            !window.SaveScreenshot(options.screenshotPath)) {
            scene.log().LogError("SCREENSHOT: cannot write " + options.screenshotPath);
            result = 1;
        }
        const RealClock::time_point presentStart = RealClock::now();
        window.Present();
        if (bench) report.Add(window.lastFrame(), gameMs, MillisecondsSince(presentStart));
    }
    if (bench) {
        float total = SecondsBetween(start, RealClock::now());
        std::printf("bench: %d frames in %.2f s: %.1f frames per second, game logic %.3f ms a frame\n%s",
                    frame, total, total > 0 ? static_cast<float>(frame) / total : 0.0f,
                    times.LogicSecondsPerFrame() * 1000, report.Table().c_str());
    }
    return result;
}

}  // namespace engine
