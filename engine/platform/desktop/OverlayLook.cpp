/*
 * Fills in overlay items in one shared style, leaving the fields a kind does not set at their
 * defaults. The functions keep no state and only return descriptions, so nothing is drawn or
 * clicked until an overlay puts the items in its layout.
 */
#include "engine/platform/desktop/OverlayLook.h"

namespace engine::overlay_look {

OverlayItem Shade(float alpha) {
    OverlayItem i;
    i.kind = OverlayItem::Kind::Shade;
    i.rect = kScreen;
    i.color = {0.03f, 0.05f, 0.10f, alpha};
    return i;
}

OverlayItem Card(Rect r, Color fill) {
    OverlayItem i;
    i.kind = OverlayItem::Kind::Panel;
    i.rect = r;
    i.color = fill;
    i.border = kCardBorder;
    return i;
}

OverlayItem Label(Rect r, std::string text, float size, Color color, bool bold) {
    OverlayItem i;
    i.kind = OverlayItem::Kind::Label;
    i.rect = r;
    i.text = std::move(text);
    i.fontSize = size;
    i.color = color;
    i.bold = bold;
    return i;
}

OverlayItem LeftLabel(Rect r, std::string text, float size, Color color, bool bold) {
    OverlayItem i = Label(r, std::move(text), size, color, bold);
    i.alignLeft = true;
    return i;
}

OverlayItem Button(Rect r, std::string text, int action, Color fill) {
    OverlayItem i;
    i.kind = OverlayItem::Kind::Button;
    i.rect = r;
    i.text = std::move(text);
    // Size and weight are fixed so that buttons match; the action number is what OnButton receives
    // on a click.
    i.fontSize = 28;
    i.bold = true;
    i.color = fill;
    i.action = action;
    return i;
}

OverlayItem Bar(Rect r, float fill, Color color) {
    OverlayItem i;
    i.kind = OverlayItem::Kind::Bar;
    i.rect = r;
    // Held to 0 to 1, so a ratio of 1.2 shows a full bar.
    i.fill = fill < 0 ? 0 : (fill > 1 ? 1 : fill);
    i.color = color;
    i.border = {0.85f, 0.88f, 0.94f, 1};
    return i;
}

}  // namespace engine::overlay_look
