#pragma once
// The desktop program's frame loop: input, the game's frames at 60 a second of the wall clock
// whatever the display's refresh rate (FramePacer), the services' frame, drawing, and the swap,
// until the game quits or a frame limit is reached.
//   engine::DesktopRunOptions run;
//   run.frames = 120;  run.screenshotPath = "menu.png";           // a picture after 120 frames
//   run.beforeFrame = [&](int frame) { script.ApplyNextFrame(scene.input()); };
//   return engine::RunDesktopLoop(session.scene(), *window, services, run);
// The scene should be loaded and not yet begun: the loop attaches the window first, so the
// start-up's resolution rule sees the window's size, and the first frame begins it.
#include <functional>
#include <string>

namespace engine {

class Scene;
class DesktopWindow;
class DesktopServices;

struct DesktopRunOptions {
    int frames = 0;              // frames to run; 0 runs until the game quits
    std::string screenshotPath;  // when set, the last frame is written there as a PNG
    int benchFrames = 0;         // when set, runs this many frames and prints frames per second
    // When set, every frame lasts this long and the frames run back to back, unpaced (repeatable
    // pictures, benchmarks).
    float fixedFrameSeconds = 0;
    // Called before each frame of the game, after the window's input is in; a scripted session
    // may replace that input here. `frame` counts from 0.
    std::function<void(int frame)> beforeFrame;
};

// Returns 0 when done, 1 when the screenshot could not be written.
int RunDesktopLoop(Scene& scene, DesktopWindow& window, DesktopServices& services,
                   const DesktopRunOptions& options);

}  // namespace engine
