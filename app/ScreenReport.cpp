/*
 * Builds a JSON snapshot of the scene in one pass over its objects, then adds what needs a
 * question to other code: tap points, a drag start, the wall's box and the guide. Canvases and
 * images become lists of names, while texts and buttons are keyed by object name, so of two shown
 * objects with one name the later value stands. The tappable list is drawn from the buttons
 * already gathered, so that pass must come first. Saved values go in last, typed as numbers where
 * they read as such.
 */
#include "app/ScreenReport.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "app/DragStart.h"
#include "app/GuideReport.h"
#include "app/TapTarget.h"
#include "app/WallFraming.h"
#include "engine/core/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenGeometry.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"

bool Shown(const engine::Component& c) {
    if (!c.enabled()) return false;
    engine::Canvas* canvas = engine::OwningCanvas(c.gameObject());
    // With no owning canvas, the component's own switch decides alone.
    return canvas == nullptr || canvas->enabled();
}

namespace {

nlohmann::json PrefValue(const std::string& key, const std::string& text) {
    int n = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // Only a whole text that fits an int becomes a number: "12" gives 12, but "12a", "+5" and
    // 99999999999 stay text. The language key stays text even if its value is all digits.
    if (key != "gwk_language" && ec == std::errc() && ptr == text.data() + text.size() && !text.empty())
        return n;
    return text;
}

nlohmann::ordered_json WallBox(engine::Scene& scene) {
    std::optional<engine::Rect> r = WallOnScreen(scene);
    if (!r) return nullptr;
    auto px = [](float v) { return static_cast<int>(std::lround(v)); };
    // Position and size are rounded separately, so x + w can miss the rounded right edge by a
    // pixel: x 0.4 and width 0.4 give 0 and 0, though the edge at 0.8 rounds to 1.
    return {{"x", px(r->x)}, {"y", px(r->y)}, {"w", px(r->width)}, {"h", px(r->height)}};
}
}  // namespace

std::string ScreenReport(engine::Scene& scene) {
    nlohmann::ordered_json out;
    engine::Camera* camera = engine::DrawingCamera(scene);
    out["camera"] =
        camera ? nlohmann::ordered_json(camera->gameObject().name()) : nlohmann::ordered_json(nullptr);
    auto canvases = nlohmann::ordered_json::array();
    auto texts = nlohmann::ordered_json::object();
    auto buttons = nlohmann::ordered_json::object();
    auto images = nlohmann::ordered_json::array();
    for (const auto& object : scene.objects()) {
        const engine::GameObject& o = *object;
        if (auto* c = o.GetComponent<engine::Canvas>(); c && c->enabled()) canvases.push_back(o.name());
        if (auto* t = o.GetComponent<engine::Text>(); t && Shown(*t)) texts[o.name()] = t->text;
        auto* image = o.GetComponent<engine::Image>();
        if (image && Shown(*image)) images.push_back(o.name());
        // A button is listed only with an enabled image on the same object. Shown has already
        // checked the canvas, so the image needs just its own switch.
        if (auto* b = o.GetComponent<engine::Button>(); b && Shown(*b) && image && image->enabled())
            buttons[o.name()] = b->interactable;
    }
    out["canvases"] = canvases;
    out["texts"] = texts;
    out["buttons"] = buttons;
    // What a tap would reach: interactable, and not under a dialog or off the screen.
    auto tappable = nlohmann::ordered_json::array();
    for (const auto& [name, interactable] : buttons.items())
        if (interactable.get<bool>() && FindTapPoint(scene, name).point) tappable.push_back(name);
    out["tappable"] = tappable;
    // Whether a finger can land somewhere off every button to start a stroke.
    out["canDrag"] = DragStart(scene, 0, 0).has_value();
    out["images"] = images;
    out["wall"] = WallBox(scene);
    out["guide"] = GuideOnScreen(scene);
    // All() is sorted and has each key once, so the rows go in as they come: a lookup per key
    // in the ordered object would make a large store quadratic.
    nlohmann::ordered_json::object_t prefs;
    for (const auto& [key, value] : scene.store().All())
        prefs.Container::emplace_back(key, PrefValue(key, value));
    out["prefs"] = std::move(prefs);
    // Bytes that are not valid UTF-8 are replaced, since the default handler would throw and lose
    // the whole report.
    return out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
