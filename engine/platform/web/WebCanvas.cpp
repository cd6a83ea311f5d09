#include "engine/platform/web/WebCanvas.h"

#include <emscripten/html5.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Audio.h"
#include "engine/core/DebugLog.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/platform/desktop/OverlayStack.h"
#include "engine/platform/desktop/TouchStream.h"
#include "engine/platform/desktop/ViewportFit.h"
#include "engine/platform/desktop/internal/GlApi.h"
#include "engine/platform/desktop/internal/PassClock.h"
#include "engine/platform/desktop/internal/UiRenderer.h"
#include "engine/platform/desktop/internal/WorldRenderer.h"
#include "engine/platform/web/WebAudio.h"

namespace engine {

namespace {
const char* const kCanvas = "#canvas";

enum class Press { Down, Move, Up };

// An event as it arrived, in drawable pixels (y up); the frame's input is made from them.
struct PointerEvent {
    Press press;
    PointerSource source;
    long long finger;
    Vector2 at;
};
}  // namespace

struct WebCanvas::Impl {
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = 0;
    DebugLog* log = nullptr;
    std::unique_ptr<gl::WorldRenderer> world;
    std::unique_ptr<gl::UiRenderer> ui;
    gl::PassClock clock;  // never on: the page has no benchmark
    int drawnWidth = 0, drawnHeight = 0;
    std::shared_ptr<WebAudio> audio;
    OverlayStack* overlays = nullptr;
    Scene* scene = nullptr;  // the one the page plays, told when the page is hidden or shown
    TouchStream touches;
    std::vector<PointerEvent> events;
    Vector2 pointer;  // drawable pixels, y up
    int width = 0, height = 0;
    double pixelRatio = 1;
    // The game's screen over the landscape drawable, as the game chose it: kept when the page is
    // turned or resized, so the screen follows the canvas at once.
    float screenScale = 1;
    bool back = false;
    bool shown = true;    // the page is not hidden
    bool focused = true;  // the window has the focus
    bool visible = true;  // both: the game runs
    bool contextLost = false;

    ~Impl() {
        if (context) emscripten_webgl_destroy_context(context);
    }

    // Follows the page: the drawing buffer is the canvas's CSS size at the device's density.
    void FitToPage() {
        double cssW = 0, cssH = 0;
        emscripten_get_element_css_size(kCanvas, &cssW, &cssH);
        pixelRatio = emscripten_get_device_pixel_ratio();
        if (!(pixelRatio > 0)) pixelRatio = 1;
        const int w = std::max(1, static_cast<int>(std::lround(cssW * pixelRatio)));
        const int h = std::max(1, static_cast<int>(std::lround(cssH * pixelRatio)));
        if (w != width || h != height) {
            width = w;
            height = h;
            emscripten_set_canvas_element_size(kCanvas, w, h);
            if (scene && scene->begun()) FitScreen(*scene);
        }
    }
    // The game plays in landscape: upright, the page asks the player to turn, and the screen is
    // already the one the turned page will have.
    int LandscapeWidth() const { return std::max(width, height); }
    int LandscapeHeight() const { return std::min(width, height); }
    void FitScreen(Scene& s) const {
        const Screen& now = s.screen();
        s.screen().Reset(std::max(1, static_cast<int>(std::lround(LandscapeWidth() * screenScale))),
                         std::max(1, static_cast<int>(std::lround(LandscapeHeight() * screenScale))),
                         now.orientation(), now.refreshRate());
    }
    // CSS pixels from the page's top-left (the canvas fills the window from there).
    Vector2 FromPage(double x, double y) const {
        return {static_cast<float>(x * pixelRatio), static_cast<float>(height - y * pixelRatio)};
    }
    ViewportFit Fit(float pictureW, float pictureH) const {
        return ViewportFit::Of(pictureW, pictureH, static_cast<float>(width), static_cast<float>(height));
    }
    ViewportFit ScreenFit(Scene& scene) const {
        const Screen& s = scene.screen();
        return Fit(static_cast<float>(s.width()), static_cast<float>(s.height()));
    }
    // A hidden page or a window without the focus: the game stands still, as on the desktop.
    void Show(bool pageShown, bool windowFocused) {
        shown = pageShown;
        focused = windowFocused;
        const bool on = shown && focused;
        if (on == visible) return;
        visible = on;
        if (!on) {
            touches.Cancel();
            events.clear();
        }
        if (audio) audio->SetPaused(!on);
        // A hidden page is the window losing its focus: the game hears it before it stands still,
        // so an attempt is paused under its dialog when the player comes back.
        if (scene) scene->application().SetFocused(on);
    }

    static EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* self) {
        auto& w = *static_cast<Impl*>(self);
        if (!w.visible) return EM_FALSE;
        w.pointer = w.FromPage(e->clientX, e->clientY);
        if (type == EMSCRIPTEN_EVENT_MOUSEMOVE)
            w.events.push_back({Press::Move, PointerSource::Mouse, 0, w.pointer});
        else if (e->button == 0)
            w.events.push_back({type == EMSCRIPTEN_EVENT_MOUSEDOWN ? Press::Down : Press::Up,
                                PointerSource::Mouse, 0, w.pointer});
        return EM_FALSE;
    }
    static EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* self) {
        auto& w = *static_cast<Impl*>(self);
        if (!w.visible) return EM_TRUE;
        const Press press = type == EMSCRIPTEN_EVENT_TOUCHSTART  ? Press::Down
                            : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? Press::Move
                                                                 : Press::Up;
        for (int i = 0; i < e->numTouches; ++i) {
            const EmscriptenTouchPoint& t = e->touches[i];
            if (!t.isChanged) continue;
            Vector2 at = w.FromPage(t.clientX, t.clientY);
            if (press != Press::Move) w.pointer = at;
            w.events.push_back({press, PointerSource::Finger, t.identifier, at});
        }
        // Taken here: no emulated mouse events, no scrolling or zooming of the page.
        return EM_TRUE;
    }
    static EM_BOOL OnKey(int, const EmscriptenKeyboardEvent* e, void* self) {
        if (e->repeat || std::strcmp(e->key, "Escape") != 0) return EM_FALSE;
        static_cast<Impl*>(self)->back = true;
        return EM_TRUE;
    }
    static EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* self) {
        auto& w = *static_cast<Impl*>(self);
        w.Show(!e->hidden, w.focused);
        return EM_FALSE;
    }
    static EM_BOOL OnFocus(int type, const EmscriptenFocusEvent*, void* self) {
        auto& w = *static_cast<Impl*>(self);
        w.Show(w.shown, type == EMSCRIPTEN_EVENT_FOCUS);
        return EM_FALSE;
    }
    // A lost context takes every buffer, texture and program with it: nothing is drawn until the
    // browser gives it back, and then the renderers are made anew.
    static EM_BOOL OnContextLost(int, const void*, void* self) {
        static_cast<Impl*>(self)->contextLost = true;
        return EM_TRUE;
    }
    static EM_BOOL OnContextRestored(int, const void*, void* self) {
        auto& w = *static_cast<Impl*>(self);
        emscripten_webgl_make_context_current(w.context);
        DebugLog& log = w.scene ? w.scene->log() : *w.log;
        w.world = std::make_unique<gl::WorldRenderer>(log);
        w.ui = std::make_unique<gl::UiRenderer>(log);
        w.drawnWidth = w.drawnHeight = 0;
        w.contextLost = false;
        log.Log("WEBGL: the context was restored");
        return EM_TRUE;
    }
};

std::unique_ptr<WebCanvas> WebCanvas::Open(DebugLog& log, std::string& error) {
    auto impl = std::make_unique<Impl>();
    impl->log = &log;
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_TRUE;
    attributes.antialias = EM_FALSE;
    impl->context = emscripten_webgl_create_context(kCanvas, &attributes);
    if (impl->context <= 0) {
        error = "this browser has no WebGL 2";
        return nullptr;
    }
    emscripten_webgl_make_context_current(impl->context);
    impl->FitToPage();
    impl->world = std::make_unique<gl::WorldRenderer>(log);
    impl->ui = std::make_unique<gl::UiRenderer>(log);
    impl->audio = std::make_shared<WebAudio>(log);

    Impl* self = impl.get();
    emscripten_set_mousedown_callback(kCanvas, self, EM_TRUE, &Impl::OnMouse);
    // Up and move come from the whole window, so a drag that leaves the canvas still ends.
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_TRUE, &Impl::OnMouse);
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_TRUE, &Impl::OnMouse);
    emscripten_set_touchstart_callback(kCanvas, self, EM_TRUE, &Impl::OnTouch);
    emscripten_set_touchmove_callback(kCanvas, self, EM_TRUE, &Impl::OnTouch);
    emscripten_set_touchend_callback(kCanvas, self, EM_TRUE, &Impl::OnTouch);
    emscripten_set_touchcancel_callback(kCanvas, self, EM_TRUE, &Impl::OnTouch);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_TRUE, &Impl::OnKey);
    emscripten_set_visibilitychange_callback(self, EM_TRUE, &Impl::OnVisibility);
    // The window's own focus, not caught on the way to an element of the page (which a capturing
    // listener would also hear).
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_FALSE, &Impl::OnFocus);
    emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_FALSE, &Impl::OnFocus);
    emscripten_set_webglcontextlost_callback(kCanvas, self, EM_TRUE, &Impl::OnContextLost);
    emscripten_set_webglcontextrestored_callback(kCanvas, self, EM_TRUE, &Impl::OnContextRestored);
    return std::unique_ptr<WebCanvas>(new WebCanvas(std::move(impl)));
}

WebCanvas::WebCanvas(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
WebCanvas::~WebCanvas() = default;

void WebCanvas::Attach(Scene& scene) {
    impl_->log = &scene.log();
    impl_->scene = &scene;
    impl_->world->SetLog(scene.log());
    impl_->audio->SetLog(scene.log());
    Impl& w = *impl_;
    if (!scene.begun())
        scene.screen().Reset(w.LandscapeWidth(), w.LandscapeHeight(), ScreenOrientation::LandscapeLeft, 60);
    scene.screen().OnResolutionChange([&w](int width, int, bool) {
        w.screenScale = static_cast<float>(width) / static_cast<float>(w.LandscapeWidth());
    });
    std::weak_ptr<WebAudio> audio = impl_->audio;
    scene.audio().SetSink(
        [audio](const PlayedSound& sound) {
            if (auto out = audio.lock()) out->Play(sound.clip, sound.volume, sound.pitch, sound.id);
        },
        [audio](std::uint64_t id) {
            if (auto out = audio.lock()) out->Stop(id);
        });
}

void WebCanvas::SetOverlays(OverlayStack* overlays) {
    impl_->overlays = overlays;
}

void WebCanvas::PressBack() {
    impl_->back = true;
}

void WebCanvas::PollInput(Scene& scene) {
    Impl& w = *impl_;
    w.FitToPage();
    Overlay* overlay = w.overlays ? w.overlays->top() : nullptr;
    if (overlay) w.touches.Cancel();
    const ViewportFit screen = w.ScreenFit(scene);
    for (const PointerEvent& e : w.events) {
        if (overlay) {
            // An open overlay takes the clicks, in its own 1280x720 reference.
            if (e.press == Press::Up) w.overlays->Click(w.Fit(1280, 720).ToPicture(e.at));
            continue;
        }
        const Vector2 p = screen.ToPicture(e.at);
        if (e.press == Press::Down) w.touches.Down(e.source, e.finger, p);
        if (e.press == Press::Move) w.touches.Move(e.source, e.finger, p);
        if (e.press == Press::Up) w.touches.Up(e.source, e.finger, p);
    }
    w.events.clear();
    bool back = std::exchange(w.back, false);
    if (overlay && back) {
        w.overlays->Back();
        back = false;
    }
    std::vector<Touch> touches;
    if (std::optional<Touch> t = w.touches.NextFrame()) touches.push_back(*t);
    scene.input().SetFrame(std::move(touches), screen.ToPicture(w.pointer), back);
}

void WebCanvas::Render(Scene& scene) {
    Impl& w = *impl_;
    if (!w.visible || w.contextLost) return;
    w.world->SetLog(scene.log());
    const int sw = scene.screen().width() > 0 ? scene.screen().width() : w.width;
    const int sh = scene.screen().height() > 0 ? scene.screen().height() : w.height;
    const ViewportFit fit = w.Fit(static_cast<float>(sw), static_cast<float>(sh));
    FrameStats stats;
    const bool worldChanged = w.world->Prepare(scene, sw, sh, w.clock, stats);
    const bool interfaceChanged = w.ui->Build(scene, w.overlays, {w.width, w.height, fit, w.pointer}).any();
    const bool resized = w.width != w.drawnWidth || w.height != w.drawnHeight;
    w.drawnWidth = w.width;
    w.drawnHeight = w.height;
    // A frame that draws nothing leaves the page showing the last picture.
    if (!worldChanged && !interfaceChanged && !resized) return;
    // The page's drawing buffer is not kept between frames, so a frame that draws draws the
    // world again; the kept picture only stands in where the page and the screen differ in size.
    if (sw == w.width && sh == w.height) {
        w.world->DrawInto(0, w.clock, stats);
    } else {
        w.world->Keep(w.clock, stats);
        // The blit must not be the first write into the page's fresh buffer: there the browser
        // shows black instead of the blitted picture.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDisable(GL_SCISSOR_TEST);
        glViewport(0, 0, w.width, w.height);
        glClearColor(0.04f, 0.05f, 0.08f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        w.world->picture().BlitToWindow(fit, w.width, w.height);
    }
    w.ui->Draw();
}

bool WebCanvas::visible() const {
    return impl_->visible;
}

bool WebCanvas::contextLost() const {
    return impl_->contextLost;
}

Vector2 WebCanvas::ToPage(Scene& scene, Vector2 screenPoint) const {
    const Impl& w = *impl_;
    const Vector2 d = w.ScreenFit(scene).ToWindow(screenPoint);
    return {static_cast<float>(d.x / w.pixelRatio), static_cast<float>((w.height - d.y) / w.pixelRatio)};
}

PageScale WebCanvas::pageScale(Scene& scene) const {
    const Impl& w = *impl_;
    const auto ratio = static_cast<float>(w.pixelRatio);
    return {w.ScreenFit(scene).scale / ratio, w.Fit(1280, 720).scale / ratio};
}

}  // namespace engine
