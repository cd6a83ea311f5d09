#pragma once
// The web page's canvas: a WebGL 2 context drawn by the desktop's renderer, fed by the page's
// touch, mouse and key events. The canvas fills the window at the device's pixel density, and the
// game's screen follows it when the page is turned or resized (always in landscape: upright, the
// page itself asks the player to turn).
// Touches are touch 0 and the left mouse button is too, as on the desktop (one stream, nothing
// twice: a touch's emulated mouse events are suppressed); Escape and the browser's back gesture
// are the back key. While the page is hidden or the window has lost the focus, visible() is false:
// the caller stops the game's clock, the touch in progress is cancelled and the sound is paused,
// as a desktop focus loss. A lost WebGL context draws nothing until the browser restores it.
//   auto canvas = engine::WebCanvas::Open(log, error);
//   canvas->Attach(scene);  canvas->SetOverlays(&services.overlays());
//   each animation frame: canvas->PollInput(scene); scene.Frame(dt); canvas->Render(scene);
#include <memory>
#include <string>

#include "engine/math/Vector3.h"
#include "engine/platform/web/PageLayout.h"

namespace engine {

class DebugLog;
class OverlayStack;
class Scene;

class WebCanvas {
public:
    // Opens WebGL 2 on the page's #canvas; nothing, with the reason in `error`, without it.
    static std::unique_ptr<WebCanvas> Open(DebugLog& log, std::string& error);
    ~WebCanvas();
    WebCanvas(const WebCanvas&) = delete;
    WebCanvas& operator=(const WebCanvas&) = delete;

    // Gives the scene the canvas's size (only before it begins) and its sounds to Web Audio.
    void Attach(Scene& scene);
    void SetOverlays(OverlayStack* overlays);
    // The browser's back gesture; taken in at the next PollInput.
    void PressBack();

    // Hands the events since the last call to the scene's input for the next frame.
    void PollInput(Scene& scene);
    // Draws the frame: the world, the canvases and the overlays.
    void Render(Scene& scene);
    bool visible() const;
    bool contextLost() const;

    // A point of the game's screen (pixels, y up) in the page's CSS pixels (y down).
    Vector2 ToPage(Scene& scene, Vector2 screenPoint) const;
    // CSS pixels per pixel of the game's screen and of the overlays' reference.
    PageScale pageScale(Scene& scene) const;

private:
    struct Impl;
    explicit WebCanvas(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
