/*
 * Builds a JSON report of button and text sizes in CSS pixels. PageLayout picks one source, the
 * top overlay if there is one and otherwise the game's scene. The helper for that source appends
 * to the shared object and multiplies by the scale that fits its own coordinates.
 */
#include "engine/platform/web/PageLayout.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "app/ScreenReport.h"
#include "app/TapTarget.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/platform/desktop/OverlayStack.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScreenGeometry.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
nlohmann::json Target(const std::string& name, float w, float h) {
    return {{"name", name}, {"w", w}, {"h", h}};
}

// Tests only the centre, edges included: a button partly off the screen still counts while its
// centre is on it.
bool OnScreen(Scene& scene, const Rect& r) {
    const Vector2 c = r.center();
    return c.x >= 0 && c.y >= 0 && c.x <= static_cast<float>(scene.screen().width()) &&
           c.y <= static_cast<float>(scene.screen().height());
}

void OverlayLayout(const Overlay& overlay, float perReference, nlohmann::json& out) {
    for (const OverlayItem& item : overlay.Layout()) {
        if (item.kind == OverlayItem::Kind::Button)
            out["targets"].push_back(
                Target(item.text, item.rect.width * perReference, item.rect.height * perReference));
        // A button with text appears in both lists; one without is only a target, with an empty
        // name.
        if ((item.kind == OverlayItem::Kind::Button || item.kind == OverlayItem::Kind::Label) &&
            !item.text.empty())
            out["texts"].push_back({{"name", item.text}, {"size", item.fontSize * perReference}});
    }
}

void GameLayout(Scene& scene, float perScreen, nlohmann::json& out) {
    for (Button* button : scene.ComponentsOf<Button>()) {
        GameObject& o = button->gameObject();
        if (!FindTapPoint(scene, o).point) continue;
        const std::optional<Rect> r = ScreenRect(o);
        if (!r || !OnScreen(scene, *r)) continue;
        out["targets"].push_back(Target(o.name(), r->width * perScreen, r->height * perScreen));
    }
    for (Text* text : scene.ComponentsOf<Text>()) {
        const GameObject& o = text->gameObject();
        const std::optional<Affine2D> toScreen = LocalToScreen(o);
        const std::optional<Rect> r = ScreenRect(o);
        if (text->text.empty() || !Shown(*text) || !toScreen || !r || !OnScreen(scene, *r)) continue;
        // The length of the transformed up vector is the text's vertical scale, also when it is
        // rotated: font size 20, up (0, 2) and perScreen 0.5 give 20.
        const Vector2 up = toScreen->ApplyLinear({0, 1});
        const float size = text->fontSize * std::hypot(up.x, up.y) * perScreen;
        out["texts"].push_back({{"name", o.name()}, {"size", size}});
    }
}
}  // namespace

std::string PageLayout(Scene& scene, const OverlayStack* overlays, PageScale scale) {
    const Overlay* top = overlays ? overlays->top() : nullptr;
    // Both arrays exist from the start, so a screen without buttons or texts reports empty lists,
    // not missing fields.
    nlohmann::json out{{"overlay", top != nullptr},
                       {"targets", nlohmann::json::array()},
                       {"texts", nlohmann::json::array()}};
    if (top)
        OverlayLayout(*top, scale.perReferencePixel, out);
    else
        GameLayout(scene, scale.perScreenPixel, out);
    // Invalid UTF-8 in a name becomes a replacement character; the default handler would throw.
    return out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace engine
