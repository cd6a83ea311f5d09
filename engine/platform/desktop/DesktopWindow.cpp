#include "engine/platform/desktop/DesktopWindow.h"
#include "engine/core/Application.h"
#include "engine/core/Audio.h"
#include "engine/core/Screen.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/platform/desktop/AudioOutput.h"
#include "engine/platform/desktop/OverlayStack.h"
#include "engine/platform/desktop/TouchStream.h"
#include "engine/platform/desktop/ViewportFit.h"
#include "engine/platform/desktop/internal/LeakChecks.h"
#include "engine/platform/desktop/internal/PassClock.h"
#include "engine/platform/desktop/internal/RasteriserThreads.h"
#include "engine/platform/desktop/internal/ScreenCopy.h"
#include "engine/platform/desktop/internal/SubBufferPresent.h"
#include "engine/platform/desktop/internal/SystemFonts.h"
#include "engine/platform/desktop/internal/UiRenderer.h"
#include "engine/platform/desktop/internal/WorldRenderer.h"
#include "engine/platform/png/PngFile.h"

namespace engine {

// The SDL window and its GL context; declared first in Impl so that everything drawing through
// the context is gone before it goes.
struct SdlGlWindow {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    SdlGlWindow() = default;
    SdlGlWindow(const SdlGlWindow&) = delete;
    SdlGlWindow& operator=(const SdlGlWindow&) = delete;
    ~SdlGlWindow() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }
};

namespace {

// Whether a swap copies the back buffer out and leaves it as it was, as software GL does (nothing
// promises it): cleared to three shades in turn, each must still be there after its swap.
bool SwapKeepsBackBuffer(SDL_Window* window) {
    for (int i = 1; i <= 3; ++i) {
        const int level = 5 * i;
        const float shade = static_cast<float>(level) / 255;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glClearColor(shade, shade, shade, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        SDL_GL_SwapWindow(window);
        unsigned char pixel[4] = {};
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        if (std::abs(pixel[0] - level) > 1) return false;
    }
    return true;
}

// With no display named SDL falls back to drawing off screen, where nobody would ever see the
// game; a driver asked for by name is the asker's business.
bool ADisplayIsNamed() {
    for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = SDL_getenv(name); value && *value) return true;
    return false;
}

void SetIcon(SDL_Window* window, const WindowOptions& options) {
    const int side = options.iconSide;
    if (side <= 0 || options.icon.size() != static_cast<std::size_t>(side) * side * 4) return;
    // SDL only reads the pixels; it asks for a mutable pointer all the same.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<unsigned char*>(options.icon.data()),
                                                           side, side, 32, side * 4, SDL_PIXELFORMAT_RGBA32);
    if (!icon) return;
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

}  // namespace

struct DesktopWindow::Impl {
    SdlGlWindow sdl;
    SDL_Window* window = nullptr;
    bool vsync = false;
    bool focused = true;  // no focus events at all (a bare X server) means always focused
    bool minimized = false;
    bool repaint = false;  // away, the window was uncovered or just lost the focus
    int refreshRate = 60;
    DebugLog ownLog;  // until a scene is attached
    std::unique_ptr<gl::WorldRenderer> world;
    std::unique_ptr<gl::UiRenderer> ui;
    std::unique_ptr<gl::ScreenCopy> copy;  // the kept world's parts back into the window
    gl::PassClock clock;
    // The back buffer holds this frame's picture; a frame that changed nothing on screen is
    // neither drawn nor swapped, and the window goes on showing the last one.
    bool drawn = false;
    bool redrawAll = true;  // the window was uncovered, resized or turned: draw even if nothing changed
    // The swap copies the back buffer and leaves it as it was (software GL does, measured when the
    // window opens): a frame whose interface changed in one place draws only that place again.
    bool backBufferKept = false;
    std::unique_ptr<gl::SubBufferPresent> subBuffer;
    std::vector<gl::UiBox> shownParts;  // when the frame drew only these
    int drawnWidth = 0, drawnHeight = 0;
    ViewportFit drawnFit;
    TouchStream touches;
    std::shared_ptr<AudioOutput> audio;
    Vector2 pointer;  // drawable pixels, y up
    FrameStats stats;

    Vector2 Drawable() const {
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(window, &w, &h);
        return {static_cast<float>(w), static_cast<float>(h)};
    }
    // Window points (y down) to drawable pixels (y up).
    Vector2 FromWindowPoints(float x, float y) const {
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        Vector2 d = Drawable();
        float sx = w > 0 ? d.x / static_cast<float>(w) : 1, sy = h > 0 ? d.y / static_cast<float>(h) : 1;
        return {x * sx, d.y - y * sy};
    }
    ViewportFit ScreenFit(Scene& scene) const {
        Vector2 d = Drawable();
        const Screen& s = scene.screen();
        return ViewportFit::Of(static_cast<float>(s.width()), static_cast<float>(s.height()), d.x, d.y);
    }
    ViewportFit OverlayFit() const {
        Vector2 d = Drawable();
        return ViewportFit::Of(1280, 720, d.x, d.y);
    }

    // The kept world into the window, and the interface over it (all of it, or only `part`).
    void DrawPicture(const gl::UiChange* part) {
        world->Keep(clock, stats);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        clock.Start();
        if (part) {
            glViewport(0, 0, drawnWidth, drawnHeight);
            glDisable(GL_DEPTH_TEST);
            glDisable(GL_BLEND);
            glEnable(GL_SCISSOR_TEST);
            for (const gl::UiBox& b : part->parts) {
                glScissor(b.x0, drawnHeight - b.y1, b.x1 - b.x0, b.y1 - b.y0);
                copy->Draw(world->picture().colorTexture());
            }
            glDisable(GL_SCISSOR_TEST);
        } else {
            world->picture().BlitToWindow(drawnFit, drawnWidth, drawnHeight);
        }
        clock.Lap(stats.passes.compose);
        ui->Draw(part);
        clock.Lap(stats.passes.interface);
        drawn = true;
    }
    void Focus(bool on) {
        focused = on;
        if (!on) touches.Cancel();
        if (audio) audio->SetPaused(!on);
    }
};

std::unique_ptr<DesktopWindow> DesktopWindow::Open(const WindowOptions& options, std::string& error) {
    // Touches arrive as touches; the mouse copies SDL makes of them are dropped below.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (!ADisplayIsNamed()) {
        error =
            "no display was found (DISPLAY and WAYLAND_DISPLAY name none); the headless commands "
            "(--headless, session, run) play without one";
        return nullptr;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot start SDL video: ") + SDL_GetError();
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->ownLog.SetEcho(true);
    long long pixels = static_cast<long long>(std::max(options.width, 320)) * std::max(options.height, 180);
    SDL_DisplayMode desktop{};
    if (options.fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0)
        pixels = static_cast<long long>(desktop.w) * desktop.h;
    // Before the window: the GL driver is loaded with it.
    gl::SizeRasteriserThreads(pixels);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    impl->window = impl->sdl.window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         std::max(options.width, 320), std::max(options.height, 180), flags);
    if (!impl->window) {
        error = std::string("cannot open the window: ") + SDL_GetError();
        return nullptr;
    }
    if (options.minWidth > 0 && options.minHeight > 0)
        SDL_SetWindowMinimumSize(impl->window, options.minWidth, options.minHeight);
    SetIcon(impl->window, options);
    impl->sdl.context = SDL_GL_CreateContext(impl->window);
    if (!impl->sdl.context) {
        error = std::string("cannot get an OpenGL 3.3 core context: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GL_MakeCurrent(impl->window, impl->sdl.context);
    gl::KeepGlDriverLoaded();
    impl->vsync = options.vsync && SDL_GL_SetSwapInterval(1) == 0;
    if (!options.vsync) SDL_GL_SetSwapInterval(0);
    SDL_DisplayMode mode{};
    if (SDL_GetWindowDisplayMode(impl->window, &mode) == 0 && mode.refresh_rate > 0)
        impl->refreshRate = mode.refresh_rate;

    impl->backBufferKept = SwapKeepsBackBuffer(impl->window);
    const char* driver = SDL_GetCurrentVideoDriver();
    impl->subBuffer = std::make_unique<gl::SubBufferPresent>(driver && std::string(driver) == "x11");
    impl->world = std::make_unique<gl::WorldRenderer>(impl->ownLog);
    impl->ui = std::make_unique<gl::UiRenderer>(impl->ownLog, gl::FindSystemFonts());
    impl->copy = std::make_unique<gl::ScreenCopy>(impl->ownLog);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
        impl->audio = std::make_shared<AudioOutput>(impl->ownLog);
    else
        impl->ownLog.LogError(std::string("AUDIO: cannot start SDL audio (") + SDL_GetError() +
                              "); no sound");
    return std::unique_ptr<DesktopWindow>(new DesktopWindow(std::move(impl)));
}

DesktopWindow::DesktopWindow(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
DesktopWindow::~DesktopWindow() = default;

void DesktopWindow::Attach(Scene& scene) {
    if (!scene.begun()) {
        Vector2 d = impl_->Drawable();
        scene.screen().Reset(static_cast<int>(d.x), static_cast<int>(d.y), ScreenOrientation::LandscapeLeft,
                             impl_->refreshRate);
    }
    if (impl_->audio) impl_->audio->SetLog(scene.log());
    std::weak_ptr<AudioOutput> audio = impl_->audio;
    scene.audio().SetSink(
        [audio](const PlayedSound& sound) {
            if (auto out = audio.lock()) out->Play(sound.clip, sound.volume, sound.pitch, sound.id);
        },
        [audio](std::uint64_t id) {
            if (auto out = audio.lock()) out->Stop(id);
        });
}

bool DesktopWindow::PollInput(Scene& scene) {
    Impl& w = *impl_;
    bool back = false;
    Vector2 wheel;
    Overlay* overlay = overlays_ ? overlays_->top() : nullptr;
    if (overlay) w.touches.Cancel();
    auto press = [&](PointerSource source, long long finger, Vector2 at, bool down) {
        if (overlay) {
            if (!down) overlays_->Click(w.OverlayFit().ToPicture(at));
            return;
        }
        Vector2 p = w.ScreenFit(scene).ToPicture(at);
        if (down)
            w.touches.Down(source, finger, p);
        else
            w.touches.Up(source, finger, p);
    };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                scene.application().Quit();
                break;
            case SDL_WINDOWEVENT:
                w.redrawAll = true;
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                    e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                    bool on = e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
                    w.Focus(on);
                    // The game hears it before it stands still, so it can put up its pause.
                    scene.application().SetFocused(on);
                    w.repaint = !on;
                }
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED) w.repaint = true;
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) w.minimized = true;
                if (e.window.event == SDL_WINDOWEVENT_RESTORED) w.minimized = false;
                break;
            case SDL_KEYDOWN: {
                if (e.key.repeat) break;
                SDL_Keycode key = e.key.keysym.sym;
                if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) back = true;
                bool altEnter = (key == SDLK_RETURN || key == SDLK_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT);
                if (key == SDLK_F11 || altEnter) SetFullscreen(!fullscreen());
                break;
            }
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                w.pointer =
                    w.FromWindowPoints(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                press(PointerSource::Mouse, 0, w.pointer, e.type == SDL_MOUSEBUTTONDOWN);
                break;
            case SDL_MOUSEWHEEL:
                if (e.wheel.which == SDL_TOUCH_MOUSEID || overlay) break;
                // Some systems turn the wheel the other way round ("natural" scrolling) and say so.
                wheel = wheel + Vector2{static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)} *
                                    (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f);
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                w.pointer =
                    w.FromWindowPoints(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
                if (!overlay)
                    w.touches.Move(PointerSource::Mouse, 0, w.ScreenFit(scene).ToPicture(w.pointer));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: {
                // A touchpad's fingers move the mouse; only a touch screen's are touches.
                if (SDL_GetTouchDeviceType(e.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) break;
                Vector2 d = w.Drawable();
                Vector2 at{e.tfinger.x * d.x, (1 - e.tfinger.y) * d.y};
                if (e.type == SDL_FINGERMOTION) {
                    if (!overlay)
                        w.touches.Move(PointerSource::Finger, e.tfinger.fingerId,
                                       w.ScreenFit(scene).ToPicture(at));
                } else {
                    w.pointer = at;
                    press(PointerSource::Finger, e.tfinger.fingerId, at, e.type == SDL_FINGERDOWN);
                }
                break;
            }
            default:
                break;
        }
    }
    if (overlay && back) {
        overlays_->Back();
        back = false;
    }
    std::vector<Touch> touches;
    if (std::optional<Touch> t = w.touches.NextFrame()) touches.push_back(*t);
    scene.input().SetFrame(std::move(touches), w.ScreenFit(scene).ToPicture(w.pointer), back, wheel);
    return !scene.application().quitRequested();
}

void DesktopWindow::Render(Scene& scene) {
    Impl& w = *impl_;
    w.drawn = false;
    w.shownParts.clear();
    if (w.minimized) return;
    w.world->SetLog(scene.log());
    Vector2 d = w.Drawable();
    int dw = static_cast<int>(d.x), dh = static_cast<int>(d.y);
    int sw = scene.screen().width() > 0 ? scene.screen().width() : dw;
    int sh = scene.screen().height() > 0 ? scene.screen().height() : dh;
    ViewportFit fit = ViewportFit::Of(static_cast<float>(sw), static_cast<float>(sh), d.x, d.y);
    w.stats = {};
    const bool worldChanged = w.world->Prepare(scene, sw, sh, w.clock, w.stats);
    const gl::UiChange ui = w.ui->Build(scene, overlays_, {dw, dh, fit, w.pointer});
    w.stats.fontAtlasBuilds = w.ui->fontAtlasBuilds();
    const bool all = std::exchange(w.redrawAll, false) || dw != w.drawnWidth || dh != w.drawnHeight;
    w.drawnWidth = dw;
    w.drawnHeight = dh;
    w.drawnFit = fit;
    if (worldChanged && sw == dw && sh == dh) {
        // The usual case while something moves: the world is drawn straight into the window,
        // without a copy.
        w.world->DrawInto(0, w.clock, w.stats);
        w.clock.Start();
        w.ui->Draw();
        w.clock.Lap(w.stats.passes.interface);
        w.drawn = true;
    } else if (worldChanged || all || ui.all ||
               (ui.any() && (!w.backBufferKept || !w.copy->valid() || sw != dw || sh != dh))) {
        // A part is put back from the kept world at its own place: only a world as big as the
        // window has it there.
        w.DrawPicture(nullptr);
    } else if (ui.any()) {
        w.DrawPicture(&ui);
        w.shownParts = ui.parts;
        for (const gl::UiBox& b : ui.parts) w.stats.partPixels += (b.x1 - b.x0) * (b.y1 - b.y0);
    }
}

void DesktopWindow::Present() {
    if (impl_->drawn && !impl_->shownParts.empty() && impl_->subBuffer->available())
        impl_->subBuffer->Show(impl_->shownParts, impl_->drawnHeight);
    else if (impl_->drawn)
        SDL_GL_SwapWindow(impl_->window);
    impl_->drawn = false;
}

bool DesktopWindow::SaveScreenshot(const std::string& path) {
    // A frame that changed nothing left the back buffer as it was; unless the swap keeps it, the
    // picture is put there again.
    if (!impl_->drawn && !impl_->backBufferKept && impl_->drawnWidth > 0) impl_->DrawPicture(nullptr);
    Vector2 d = impl_->Drawable();
    int w = static_cast<int>(d.x), h = static_cast<int>(d.y);
    if (w <= 0 || h <= 0) return false;
    std::vector<unsigned char> bottomUp(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<unsigned char> topDown(bottomUp.size());
    const std::size_t row = static_cast<std::size_t>(w) * 4;
    for (int y = 0; y < h; ++y)
        std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(h - 1 - y) * row),
                    row, topDown.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * row));
    for (std::size_t i = 3; i < topDown.size(); i += 4) topDown[i] = 255;
    return WritePng(path, w, h, topDown);
}

void DesktopWindow::SetPassTiming(bool on) {
    impl_->clock.SetOn(on);
}

const FrameStats& DesktopWindow::lastFrame() const {
    return impl_->stats;
}

bool DesktopWindow::drawing() const {
    return impl_->focused && !impl_->minimized;
}

bool DesktopWindow::TakeRepaint() {
    bool wanted = impl_->repaint && !impl_->minimized;
    impl_->repaint = false;
    if (wanted) impl_->redrawAll = true;
    return wanted;
}

bool DesktopWindow::vsync() const {
    return impl_->vsync;
}

void DesktopWindow::WaitForEvents(int milliseconds) {
    SDL_WaitEventTimeout(nullptr, milliseconds);
}

bool DesktopWindow::fullscreen() const {
    return (SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) ==
           SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void DesktopWindow::SetFullscreen(bool on) {
    SDL_SetWindowFullscreen(impl_->window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (onFullscreen_) onFullscreen_(fullscreen());
}

}  // namespace engine
