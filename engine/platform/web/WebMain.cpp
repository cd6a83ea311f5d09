// The game on a web page: the shipped scene on the page's canvas, the desktop's local services
// (video overlay, leaderboard, review, consent), the progress in the browser's storage.
#include <emscripten.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <iostream>
#include <memory>
#include <set>

#include "Controls.h"
#include "MenuLinks.h"
#include "app/DragStart.h"
#include "app/GameRegistry.h"
#include "app/ScreenReport.h"
#include "app/SystemLanguage.h"
#include "app/TapTarget.h"
#include "engine/core/Application.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/DebugLog.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRunner.h"
#include "engine/physics/MakePhysicsWorld.h"
#include "engine/platform/desktop/DesktopServices.h"
#include "engine/platform/web/BrowserStore.h"
#include "engine/platform/web/ConfiguredLinkOpener.h"
#include "engine/platform/web/WebCanvas.h"
#include "engine/scene/SceneLoader.h"

namespace {

struct WebGame {
    engine::DebugLog log;
    std::unique_ptr<engine::BrowserStore> store;
    // The services keep their records in the browser too; their other files (the analytics
    // lines) live in the page's memory.
    engine::DesktopServices services{{"/wallbreaker", "ok", true, "Player"}};
    std::unique_ptr<engine::ConfiguredLinkOpener> links;
    engine::ComponentRegistry registry;
    std::unique_ptr<engine::Scene> scene;
    std::unique_ptr<engine::WebCanvas> canvas;
    std::string answer;  // the last answer to the page's question, alive until the next one
    double lastMs = 0;
    bool drawn = false;
};

// clang-format off
// The browser's back gesture becomes the back key: the page keeps one history entry of its own
// above the game, and going back from it is caught and the entry put back. Browsers skip entries
// made before the player touched the page, so one more is made at the first gesture.
EM_JS(void, wb_install_page, (void* game), {
    const keep = () => history.pushState({wallbreaker: true}, "");
    keep();
    let armed = false;
    const arm = () => {
        if (armed) return;
        armed = true;
        keep();
    };
    for (const kind of ["touchend", "mouseup", "keyup"])
        window.addEventListener(kind, arm, {capture: true, passive: true});
    window.addEventListener("popstate", () => {
        keep();
        Module._WbBackPressed(game);
    });
    // Questions a test (or a curious player's console) may ask; WbAsk lists them.
    Module.wallbreaker = {ask: (q) => Module.ccall("WbAsk", "string", ["number", "string"], [game, q])};
});

EM_JS(void, wb_page_shows, (const char* state), {
    document.body.dataset.game = UTF8ToString(state);
    if (UTF8ToString(state) === "running") Module.firstFrameMs = performance.now();
});
// clang-format on

void Frame(void* arg) {
    WebGame& g = *static_cast<WebGame*>(arg);
    const double now = emscripten_get_now();
    const float seconds = static_cast<float>((now - g.lastMs) / 1000);
    g.lastMs = now;
    // Away: the game stands still, and the time away does not count as a frame.
    if (!g.canvas->visible()) return;
    engine::Scene& scene = *g.scene;
    g.canvas->PollInput(scene);
    g.services.Tick(seconds);
    engine::SceneRunner(scene).Frame(seconds);
    g.canvas->Render(scene);
    if (!g.drawn) {
        g.drawn = true;
        wb_page_shows("running");
    }
    if (scene.application().quitRequested()) {
        emscripten_cancel_main_loop();
        wb_page_shows("quit");
    }
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void WbBackPressed(WebGame* game) {
    game->canvas->PressBack();
}

// Answers the page's questions, each with one JSON object:
//   show           what the screen shows and the saved progress, as the headless `show` step
//   where NAME     {"x","y"}: the page point (CSS pixels) a finger taps to press the object
//   stroke DX DY   {"x","y","toX","toY"}: a pull of DX right and DY down (screen pixels) in page points
//   pull           {"degrees"}: how far the drag has turned the catapult's bucket, as a player sees it
// A question without an answer gets {"why": ...}.
EMSCRIPTEN_KEEPALIVE const char* WbAsk(WebGame* game, const char* question) {
    const std::string q = question ? question : "";
    engine::Scene& scene = *game->scene;
    nlohmann::json answer;
    float dx = 0, dy = 0;
    if (q == "show") {
        game->answer = ScreenReport(scene);
        return game->answer.c_str();
    }
    if (q.starts_with("where ")) {
        TapTarget target = FindTapPoint(scene, q.substr(6));
        if (target.point) {
            engine::Vector2 p = game->canvas->ToPage(scene, *target.point);
            answer = {{"x", p.x}, {"y", p.y}};
        } else {
            answer = {{"why", target.whyNot}};
        }
    } else if (std::sscanf(q.c_str(), "stroke %f %f", &dx, &dy) == 2) {
        if (std::optional<engine::Vector2> from = DragStart(scene, dx, dy)) {
            engine::Vector2 p = game->canvas->ToPage(scene, *from);
            engine::Vector2 to = game->canvas->ToPage(scene, {from->x + dx, from->y - dy});
            answer = {{"x", p.x}, {"y", p.y}, {"toX", to.x}, {"toY", to.y}};
        } else {
            answer = {{"why", "no room on the screen for that stroke"}};
        }
    } else if (q == "pull") {
        engine::GameObject* internal = scene.FindWithTag("Internal");
        auto* controls = internal ? internal->GetComponent<Graniteworks::Controls>() : nullptr;
        answer = controls ? nlohmann::json{{"degrees", controls->rotationX}}
                          : nlohmann::json{{"why", "no Controls"}};
    } else {
        answer = {{"why", "questions are: show, where NAME, stroke DX DY, pull"}};
    }
    game->answer = answer.dump();
    return game->answer.c_str();
}
}

int main() {
    // Lives as long as the page: the browser calls the frames after main has returned.
    auto* game = new WebGame;
    game->log.SetEcho(true);
    game->store = std::make_unique<engine::BrowserStore>(game->log);
    RegisterAllKinds(game->registry);
    engine::Platform platform = game->services.platform();
    const MenuLinks configured = MenuLinks::Load(std::string(WB_ASSETS_DIR) + "/links.json", {}, game->log);
    game->links = std::make_unique<engine::ConfiguredLinkOpener>(
        *platform.links,
        std::set<std::string>{configured.fbLink, configured.twitterLink, configured.gPlusLink,
                              configured.marketURL},
        game->log);
    platform.links = game->links.get();
    platform.store = game->store.get();
    platform.log = &game->log;
    game->scene = std::make_unique<engine::Scene>(game->registry, platform, engine::MakePhysicsWorld);
    engine::Scene& scene = *game->scene;
    scene.random().Seed(engine::EntropySeed());
    scene.application().systemLanguage = SystemLanguageFromLocale();
    scene.application().assetsDir = WB_ASSETS_DIR;
    scene.application().version = WB_VERSION;
    game->services.UseLog(game->log);
    try {
        engine::LoadScene(scene, WB_ASSETS_DIR);
    } catch (const engine::SceneLoadError& e) {
        std::cerr << e.what() << '\n';
        wb_page_shows("broken");
        return 2;
    }
    std::string error;
    game->canvas = engine::WebCanvas::Open(game->log, error);
    if (!game->canvas) {
        std::cerr << "wallbreaker: " << error << '\n';
        wb_page_shows("no-webgl");
        return 2;
    }
    game->canvas->Attach(scene);
    game->canvas->SetOverlays(&game->services.overlays());
    engine::SceneRunner(scene).Begin();
    wb_install_page(game);
    game->lastMs = emscripten_get_now();
    emscripten_set_main_loop_arg(&Frame, game, 0, 1);
    return 0;
}
