#pragma once
// The desktop window: an SDL2 window with an OpenGL 3.3 core context, landscape and resizable.
// It feeds the scene's input, draws its picture (the enabled camera's view at the game's render
// size, scaled into the window, then every enabled canvas and the services' overlays at the
// window's own resolution), plays its sound and takes screenshots.
//   auto window = engine::DesktopWindow::Open({1280, 720}, error);
//   window->Attach(scene);               // before the scene begins: its screen is the window's
//   window->SetOverlays(&services.overlays());
//   while (window->PollInput(scene)) { engine::SceneRunner(scene).Frame(dt); window->Render(scene);
//   window->Present(); }
// Mouse: the left button is touch 0, as real touches are (one stream, nothing twice). Keys:
// Escape and the Android back key are the back key; F11 and Alt+Enter switch borderless full
// screen. The close button asks the game to quit. While the window has lost the focus or is
// minimised, drawing() is false, the game stands still and the sound is paused; an unfocused
// window keeps showing the game as it was left (TakeRepaint says when to draw it again).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/desktop/FrameStats.h"

namespace engine {

class OverlayStack;
class Scene;

struct WindowOptions {
    int width = 1280, height = 720;   // the window's size when not full screen
    bool fullscreen = false;          // borderless full screen on the current display
    int minWidth = 0, minHeight = 0;  // the smallest the player may make it; 0: no limit
    bool vsync = true;                // swap with the display's refresh
    std::string title = "Wall Breaker";
    // The window's icon: iconSide x iconSide pixels of red, green, blue and alpha, top row first;
    // none when empty.
    std::vector<unsigned char> icon;
    int iconSide = 0;
};

class DesktopWindow {
public:
    // Opens the window; nothing, with the reason in `error`, when SDL or OpenGL 3.3 is missing.
    static std::unique_ptr<DesktopWindow> Open(const WindowOptions& options, std::string& error);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // Gives the scene the window's size and refresh rate (only before it begins, so the start-up's
    // resolution rule sees them) and its sounds to the sound card.
    void Attach(Scene& scene);
    // The overlays that draw over the game and take the input before it; nothing for none.
    void SetOverlays(OverlayStack* overlays) { overlays_ = overlays; }

    // Reads the window's events into the scene's input for the next frame. False once the game
    // was asked to quit (the close button, or the game itself).
    bool PollInput(Scene& scene);
    // Draws the scene as it is into the back buffer; nothing while the window is minimised, nor
    // when the frame shows exactly what the last one showed (the world drawn again only when
    // something in it changed, the interface over it only when either changed).
    void Render(Scene& scene);
    // Shows the back buffer when Render drew a new picture, paced by vsync where the display has it.
    void Present();
    // Writes the back buffer (call after Render, before Present) as a PNG; false on failure.
    bool SaveScreenshot(const std::string& path);

    // Times every drawing pass into lastFrame().passes, finishing the GL's work after each
    // (for benchmarks: it keeps the processor from running ahead of the rasteriser).
    void SetPassTiming(bool on);
    // What the last Render drew.
    const FrameStats& lastFrame() const;

    // Focused and not minimised: the game runs and draws every frame.
    bool drawing() const;
    // True once after the window lost the focus or was uncovered while away: its picture is to
    // be drawn again (Render, Present) though the game stands still.
    bool TakeRepaint();
    bool vsync() const;
    // Sleeps until an event arrives or `milliseconds` pass (while the window is away).
    void WaitForEvents(int milliseconds);
    bool fullscreen() const;
    // Also called by F11 and Alt+Enter; `onChange` hears every switch with the new state.
    void SetFullscreen(bool on);
    void OnFullscreenChanged(std::function<void(bool fullscreen)> onChange) {
        onFullscreen_ = std::move(onChange);
    }

private:
    struct Impl;
    explicit DesktopWindow(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
    OverlayStack* overlays_ = nullptr;
    std::function<void(bool)> onFullscreen_;
};

}  // namespace engine
