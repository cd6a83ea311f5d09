/*
 * Turns the scene's canvases and the top overlay into ImGui triangles and works out which part of
 * the window they changed. Build brings the font atlas up to date, walks each canvas's transform
 * tree into the background list and puts the overlay into the foreground list. It compares the
 * result with the copy kept from the build before, which gives either a full redraw or a few
 * boxes, and then replaces that copy. Draw renders ImGui's current draw data, so it follows a
 * Build; given boxes, it submits only the triangles that reach into them.
 */
#include "engine/platform/desktop/internal/UiRenderer.h"

#include "engine/platform/desktop/internal/GlProgram.h"
#include "engine/platform/desktop/internal/MovedTriangles.h"
#include "engine/platform/desktop/internal/UiBoxes.h"

#include <imgui_impl_opengl3.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/platform/desktop/Overlay.h"
#include "engine/platform/desktop/OverlayStack.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScreenGeometry.h"
#include "engine/ui/Text.h"

namespace engine::gl {

namespace {

constexpr float kPi = 3.14159265f;
// An object's text is laid out about the object's centre and moved into the window afterwards, so
// a clip in window pixels would drop the wrong glyphs at that stage. The draw list's own clip
// stack does the clipping.
const ImVec4 kNoClip{-FLT_MAX, -FLT_MAX, FLT_MAX, FLT_MAX};

ImU32 Pack(Color c) {
    return ImGui::ColorConvertFloat4ToU32({std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f),
                                           std::clamp(c.b, 0.0f, 1.0f), std::clamp(c.a, 0.0f, 1.0f)});
}

Color Times(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

Color Lighter(Color c, float amount) {
    return {c.r + (1 - c.r) * amount, c.g + (1 - c.g) * amount, c.b + (1 - c.b) * amount, c.a};
}

Color Darker(Color c, float factor) {
    return {c.r * factor, c.g * factor, c.b * factor, c.a};
}

enum class Look { Normal, Hovered, Pressed, Disabled };

Color Tinted(Color c, Look look) {
    switch (look) {
        case Look::Hovered:
            return Lighter(c, 0.14f);
        case Look::Pressed:
            return Darker(c, 0.78f);
        // Half the colour is replaced by its grey and the whole dimmed to 70%: (1, 0.4, 0.1) has
        // grey 0.5 and becomes (0.525, 0.315, 0.21).
        case Look::Disabled: {
            float grey = (c.r + c.g + c.b) / 3;
            return {c.r * 0.35f + grey * 0.35f, c.g * 0.35f + grey * 0.35f, c.b * 0.35f + grey * 0.35f,
                    c.a * 0.7f};
        }
        case Look::Normal:
            break;
    }
    return c;
}

// The map from screen pixels (y up) to ImGui's window pixels (y down).
Affine2D ScreenToWindow(const UiFrame& f) {
    // The y axis is negated and measured from the window's bottom: at scale 1 without offset,
    // screen y 700 in a window 720 high lands on window y 20.
    return {{f.screenFit.scale, 0},
            {0, -f.screenFit.scale},
            {f.screenFit.offset.x, static_cast<float>(f.windowHeight) - f.screenFit.offset.y}};
}

ImVec2 Im(Vector2 v) {
    return {v.x, v.y};
}

// The window's box round a rectangle of half-size `half` about the origin of `toWindow`.
std::pair<Vector2, Vector2> WindowBounds(const Affine2D& toWindow, Vector2 half) {
    // All four corners are mapped because a turned rectangle can have its extremes at any of them.
    // The box then exceeds the rectangle: a square of half-size 10 turned by 45 degrees gives a
    // half-size of about 14.1.
    Vector2 lo{FLT_MAX, FLT_MAX}, hi{-FLT_MAX, -FLT_MAX};
    for (Vector2 c : {Vector2{-half.x, -half.y}, Vector2{half.x, -half.y}, Vector2{half.x, half.y},
                      Vector2{-half.x, half.y}}) {
        Vector2 p = toWindow.Apply(c);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo, hi};
}

// Rounds the drawing of one object's vertices through its map: shapes are drawn in a space of
// window-sized pixels about the object's centre, y down, then turned and moved into place.
void MapVertices(ImDrawList& list, int from, const Affine2D& map) {
    // Vertices before `from` belong to objects already in place and must not be mapped twice.
    for (int i = from; i < list.VtxBuffer.Size; ++i) {
        ImVec2& p = list.VtxBuffer[i].pos;
        Vector2 q = map.Apply({p.x, p.y});
        p = {q.x, q.y};
    }
}

void PieFill(ImDrawList& list, float radius, float share, ImU32 color) {
    // Clockwise from the top; in halves, since a fan wider than half a turn is not convex.
    float start = -kPi / 2, end = start + 2 * kPi * share;
    // A share of 0.75 runs from -90 to 180 degrees: one fan to 90, a second for the remaining
    // quarter. Growing angles go clockwise since y points down.
    for (float a = start; a < end; a += kPi) {
        list.PathLineTo({0, 0});
        list.PathArcTo({0, 0}, radius, a, std::min(a + kPi, end));
        list.PathFillConvex(color);
    }
}

}  // namespace

// What one walk over the canvases shares. The list, the map, the window size and the hover state
// are set once per Build, the interface box once per canvas. `object` and `k` are overwritten by
// each child visited, so a parent may rely on them only until it descends.
struct UiRenderer::Walk {
    ImDrawList* list = nullptr;
    Affine2D screenToWindow;
    GameObject* hovered = nullptr;
    GameObject* pressed = nullptr;
    const GameObject* object = nullptr;  // the object being drawn
    float k = 1;                         // window pixels per reference pixel of that object
    ImVec2 interfaceLo, interfaceHi;     // the canvas's own interface in the window, its clip
    ImVec2 windowSize;
    float reach = 0;  // window pixels from its centre that the image drawn as a shade must cover
};

// `fonts_` is constructed before there is an ImGui context; that works because its constructor
// only reads files. The atlas is first built in Prepare, called from Build.
UiRenderer::UiRenderer(DebugLog& log, const UiFontFiles& fonts) : fonts_(log, fonts) {
    IMGUI_CHECKVERSION();
    context_ = ImGui::CreateContext();
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    ImGui_ImplOpenGL3_Init(kGlslVersion);
    ImGui_ImplOpenGL3_CreateDeviceObjects();
}

// The context goes here, before the members are destroyed: its atlas borrows the font bytes that
// `fonts_` holds.
UiRenderer::~UiRenderer() {
    ImGui::SetCurrentContext(context_);
    ImGui_ImplOpenGL3_Shutdown();
    ImGui::DestroyContext(context_);
}

void UiRenderer::CollectGlyphs(Scene& scene, const OverlayStack* overlays) {
    // Shown or not, so that opening a dialog does not wait for a new atlas; but only under a
    // canvas, where they can be drawn at all. The atlas never drops a character, so what one
    // brought once need not be looked at again until it changes.
    auto use = [this](const Component& c, const std::string& chars) {
        // The key is just an address. Should a new component take the place of a deleted one, the
        // comparison of the characters still decides correctly, since equal characters were
        // already handed to the fonts.
        std::string& seen = charsSeen_[&c];
        // For a component outside a canvas `seen` stays as it was, so its characters are picked up
        // on the first build after it is moved under one.
        if (seen != chars && OwningCanvas(c.gameObject())) {
            seen = chars;
            fonts_.Use(seen);
        }
    };
    for (const Text* text : scene.ComponentsOf<Text>()) use(*text, text->text);
    for (const Image* image : scene.ComponentsOf<Image>())
        if (image->sprite && !image->sprite->glyph.empty()) use(*image, image->sprite->glyph);
    // Overlay items are not components with an entry in `charsSeen_`, so their texts are offered
    // on each build; known characters leave the atlas alone.
    if (Overlay* top = overlays ? overlays->top() : nullptr)
        for (const OverlayItem& item : top->Layout()) fonts_.Use(item.text);
}

// Wraps and draws a text in a box, centred vertically. `align` is 0 for left, 1 for centre and 2
// for right. The coordinates are those the list is being filled in: about the object's centre for
// the scene, window pixels for overlays.
void UiRenderer::DrawLines(ImDrawList& list, const std::string& text, ImVec2 topLeft, ImVec2 box,
                           float pixels, bool bold, ImU32 color, int align) {
    if (text.empty() || pixels < 1) return;
    const char* begin = text.data();
    const char* end = begin + text.size();
    // A box no wider than a pixel counts as having no width limit: only line breaks in the text
    // then split it.
    float wrap = box.x > 1 ? box.x : FLT_MAX;
    ImFont* font = fonts_.Pick(bold, pixels);
    if (!font) return;
    // Long texts shrink until they fit their box, as a phone layout's best fit does.
    auto lines = [&](float px) {
        std::vector<std::pair<const char*, const char*>> out;
        // `s <= end` lets the text's end start a paragraph too, so "a\n" gives two lines, the
        // second empty, and a trailing break still takes up height.
        for (const char* s = begin; s <= end;) {
            const char* paragraphEnd = std::find(s, end, '\n');
            const char* at = s;
            do {
                const char* cut = font->CalcWordWrapPositionA(px / font->FontSize, at, paragraphEnd, wrap);
                // If not even one character fits the width, the wrap may make no headway and the
                // loop would never end. One byte is taken regardless, and the step after it runs
                // on over UTF-8 continuation bytes so that no character is split.
                if (cut == at && at < paragraphEnd) cut = at + 1;
                while (cut < paragraphEnd && (static_cast<unsigned char>(*cut) & 0xC0) == 0x80) ++cut;
                out.emplace_back(at, cut);
                at = cut;
                while (at < paragraphEnd && *at == ' ') ++at;
            } while (at < paragraphEnd);
            s = paragraphEnd + 1;
        }
        return out;
    };
    float px = pixels;
    auto laid = lines(px);
    // Each round wraps anew, since smaller type may need fewer lines. Three lines of 20 pixels in
    // a box 50 high go to 17.6 (52.8 high, too much) and then to 15.5 (46.5, fits) if they stay
    // three. After eight rounds, at about 36% of the size, the text is drawn even if it still
    // overflows.
    for (int i = 0; i < 8 && box.y > 1 && static_cast<float>(laid.size()) * px > box.y; ++i) {
        px *= 0.88f;
        laid = lines(px);
    }
    // Lines are spaced by the type size itself. A text still too tall gets a negative remainder
    // here and sticks out equally above and below.
    float y = topLeft.y + (box.y - static_cast<float>(laid.size()) * px) / 2;
    for (const auto& [from, to] : laid) {
        // Spaces left at a wrap would count into the width and push centred and right-aligned
        // lines off to the left.
        const char* trimmed = to;
        while (trimmed > from && trimmed[-1] == ' ') --trimmed;
        float width = font->CalcTextSizeA(px, FLT_MAX, 0, from, trimmed).x;
        float x = topLeft.x;
        if (align == 1) x += (box.x - width) / 2;
        if (align == 2) x += box.x - width;
        font->RenderText(&list, px, {x, y}, color, kNoClip, from, trimmed);
        y += px;
    }
}

// Draws one image about the origin, in window-sized pixels with y down; DrawObject moves it into
// place. The sprite's shape picks the geometry and its glyph, if any, goes on top. `w.object`,
// `w.k` and `w.reach` must be set for this object first.
void UiRenderer::DrawImage(Walk& w, const Image& image, Vector2 size) {
    ImDrawList& list = *w.list;
    const Sprite* sprite = image.sprite;
    Color color = sprite ? Times(sprite->color, image.color) : image.color;
    // Without a sprite the shape is "rect", so the branches for other shapes can use `sprite`
    // without testing it.
    const std::string shape = sprite ? sprite->shape : "rect";
    const auto* button = w.object->GetComponent<Button>();
    bool isButton = button && button->enabled();
    if (isButton) {
        // The pressed look needs the pointer still over the button: dragged off, it looks normal
        // again though it remains the pressed object. A button that is not interactable ignores
        // both.
        Look look = !button->interactable                              ? Look::Disabled
                    : (w.pressed == w.object && w.hovered == w.object) ? Look::Pressed
                    : w.hovered == w.object                            ? Look::Hovered
                                                                       : Look::Normal;
        color = Tinted(color, look);
    }
    const float hw = size.x / 2, hh = size.y / 2;
    const float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
    const float radius = sprite ? sprite->cornerRadius * w.k : 0;
    const float border = sprite ? sprite->borderWidth * w.k : 0;
    const bool bordered = sprite && border > 0 && sprite->borderColor.a > 0;
    const ImU32 fillColor = Pack(color);

    if (shape == "segments") {
        int count = std::max(sprite->segmentCount, 0);
        int lit = std::clamp(sprite->segments, 0, count);
        // Gaps lie only between segments. A width of 200 with four segments has gaps of 5 and
        // segments of (200 - 15) / 4 = 46.25, and the last ends exactly at the right edge.
        float gap = size.x * 0.025f;
        float each =
            count > 0 ? (size.x - gap * static_cast<float>(count - 1)) / static_cast<float>(count) : 0;
        // Unlit segments take the border colour if it is visible, otherwise a faint version of the
        // lit one.
        Color off = sprite->borderColor.a > 0 ? sprite->borderColor
                                              : Color{color.r, color.g, color.b, color.a * 0.28f};
        for (int i = 0; i < count; ++i) {
            float x = -hw + static_cast<float>(i) * (each + gap);
            list.AddRectFilled({x, -hh}, {x + each, hh}, i < lit ? fillColor : Pack(off),
                               std::min(radius, each / 2));
        }
    } else if (fill > 0 && shape != "icon") {
        // A face that is not opaque would let the lip show through, so it gets none.
        if (isButton && shape != "circle" && color.a > 0.99f)
            // A darker lip under a button, so it reads as something to press.
            list.AddRectFilled({-hw, -hh + 4 * w.k}, {hw, hh + 4 * w.k}, Pack(Darker(color, 0.72f)), radius);
        if (shape == "circle") {
            float r = std::min(hw, hh);
            if (fill >= 1)
                list.AddCircleFilled({0, 0}, r, fillColor, 48);
            else
                PieFill(list, r, fill, fillColor);
            // The stroke is centred on its path; moving the path in by half the width keeps the
            // border inside the shape. The rectangle below does the same and reduces its corner
            // radius to match.
            if (bordered) list.AddCircle({0, 0}, r - border / 2, Pack(sprite->borderColor), 48, border);
        } else {
            float rounding = shape == "rounded" ? radius : 0;
            // A partial fill shortens the rectangle from the right: 200 wide at 0.25, it runs from
            // -100 to -50. The border drawn next still surrounds the full size.
            list.AddRectFilled({-hw, -hh}, {-hw + size.x * fill, hh}, fillColor, rounding);
            if (bordered)
                list.AddRect({-hw + border / 2, -hh + border / 2}, {hw - border / 2, hh - border / 2},
                             Pack(sprite->borderColor), std::max(0.0f, rounding - border / 2), 0, border);
            if (w.reach > 0) {
                // A shade goes on past its rectangle in the colour of its edge, out to the window's
                // edges however far they are; over its own border, so its rounded outer corners
                // leave no gap.
                const float g = w.reach, x0 = hw - (bordered ? border : 0), y0 = hh - (bordered ? border : 0);
                const ImU32 edge = bordered ? Pack(sprite->borderColor) : fillColor;
                // Four strips surround the rectangle without overlapping each other: above and
                // below at full width, left and right only in the rows between. Overlaps would
                // darken a translucent shade twice.
                list.AddRectFilled({-g, -g}, {g, -y0}, edge);
                list.AddRectFilled({-g, y0}, {g, g}, edge);
                list.AddRectFilled({-g, -y0}, {-x0, y0}, edge);
                list.AddRectFilled({x0, -y0}, {g, y0}, edge);
            }
        }
    }
    // An icon's glyph stands for the image itself, so it takes the image's colour, button tint
    // included, and 85% of the shorter side. On other shapes the glyph keeps its own colour and
    // only fades with the image.
    if (sprite && !sprite->glyph.empty() && fill > 0) {
        bool icon = shape == "icon";
        Color glyph = Times(sprite->glyphColor, icon ? color : Color{1, 1, 1, color.a});
        float px = std::min(size.x, size.y) * (icon ? 0.85f : 0.6f);
        DrawLines(list, sprite->glyph, {-hw, -hh}, {size.x, size.y}, px, false, Pack(glyph), 1);
    }
}

void UiRenderer::DrawText(Walk& w, const Text& text, Vector2 size) {
    int align = text.align == TextAlign::Left ? 0 : text.align == TextAlign::Right ? 2 : 1;
    const float px = text.fontSize * w.k;
    const ImVec2 topLeft{-size.x / 2, -size.y / 2};
    const Color c = text.color;
    // Light type gets a soft shadow below it, so it reads over the bright sky and the ground.
    if (0.3f * c.r + 0.59f * c.g + 0.11f * c.b > 0.6f) {
        // Drawn before the text so that it lies underneath. The offset is 6% of the size but at
        // least a pixel: 2.4 for 40-pixel type, 1 for 16-pixel type.
        float drop = std::max(1.0f, px * 0.06f);
        DrawLines(*w.list, text.text, {topLeft.x, topLeft.y + drop}, {size.x, size.y}, px, text.bold,
                  Pack({0, 0, 0, c.a * 0.3f}), align);
    }
    DrawLines(*w.list, text.text, topLeft, {size.x, size.y}, px, text.bold, Pack(c), align);
}

// Draws an object and then its children, so children cover their parent and later siblings earlier
// ones. `toScreen` maps the object's reference pixels, y up, to the screen. The canvas root
// contributes only its mask and its children; its own images and texts are left out.
void UiRenderer::DrawObject(Walk& w, const Transform& t, const Affine2D& toScreen, bool isCanvasRoot) {
    const GameObject& o = t.gameObject();
    if (!isCanvasRoot && o.GetComponent<Canvas>()) return;  // drawn as a canvas of its own
    const Affine2D toWindow = w.screenToWindow * toScreen;
    float det = toWindow.xAxis.x * toWindow.yAxis.y - toWindow.xAxis.y * toWindow.yAxis.x;
    // This also keeps the divisions by `k` below away from zero: `k` is at least 0.0001 from here
    // on.
    if (std::fabs(det) < 1e-8f) return;  // flattened to nothing, with everything under it
    // The root of the area scale serves as one scale for radii, borders and type. Stretched 4 by
    // 1, an object has k = 2; `place` below makes up the rest with factors 2 and 0.5.
    const float k = std::sqrt(std::fabs(det));
    const Vector2 size = RectSize(o) * k;

    const auto* mask = o.GetComponent<RectMask>();
    const bool clips = mask && mask->enabled();
    const auto [lo, hi] = WindowBounds(toWindow, RectSize(o) * 0.5f);
    // ImGui clips only to upright rectangles, so a turned mask clips to the box round it. Pushed
    // here, the clip holds for the object's own drawing and everything below it, within any outer
    // clip.
    if (clips) w.list->PushClipRect(Im(lo), Im(hi), true);
    // A dialog's shade is made to reach past the interface on every side: on a screen wider or
    // taller than the interface it covers the bars too (however wide), which otherwise hide only
    // what is parked off the interface.
    const bool shade = !isCanvasRoot && !clips && lo.x <= w.interfaceLo.x && lo.y <= w.interfaceLo.y &&
                       hi.x >= w.interfaceHi.x && hi.y >= w.interfaceHi.y;

    const int first = w.list->VtxBuffer.Size;
    w.object = &o;
    w.k = k;
    if (!isCanvasRoot) {
        if (shade) {
            // `false` replaces the canvas's clip instead of narrowing it, which lets the shade out
            // into the bars. A 1280x720 window gives a reach of 4000 pixels. Both are undone
            // before the texts, which stay within the interface.
            w.list->PushClipRect({0, 0}, w.windowSize, false);
            w.reach = 2 * (w.windowSize.x + w.windowSize.y);
        }
        for (const Image* image : o.GetComponents<Image>())
            if (image->enabled()) DrawImage(w, *image, size);
        if (shade) {
            w.reach = 0;
            w.list->PopClipRect();
        }
        for (const Text* text : o.GetComponents<Text>())
            if (text->enabled()) DrawText(w, *text, size);
    }
    // Drawing space (window pixels, y down, about the centre) to the window.
    const Affine2D place{toWindow.xAxis * (1 / k), toWindow.yAxis * (-1 / k), toWindow.origin};
    // For an upright object at scale 2 the window axes are (2, 0) and (0, -2), and `place` only
    // shifts. It must run before the children are drawn: their vertices go into the same list and
    // get their own map.
    MapVertices(*w.list, first, place);

    for (const Transform* child : t.children())
        DrawObject(w, *child, toScreen * LocalToParent(*child), false);
    if (clips) w.list->PopClipRect();
}

// Draws the overlay's items in list order, straight in window pixels. Their rectangles are laid
// out on a 1280x720 picture with y up, which is fitted into the window.
void UiRenderer::DrawOverlay(ImDrawList& list, const std::vector<OverlayItem>& items, const UiFrame& frame) {
    const float winW = static_cast<float>(frame.windowWidth), winH = static_cast<float>(frame.windowHeight);
    const ViewportFit fit = ViewportFit::Of(1280, 720, winW, winH);
    const float s = fit.scale;
    const Vector2 pointer = fit.ToPicture(frame.pointer);
    // The pointer is taken back into the picture to be tested against the rectangles. Where
    // buttons overlap, the last one wins, which is also the one drawn on top.
    const OverlayItem* hovered = nullptr;
    for (const OverlayItem& item : items)
        if (item.kind == OverlayItem::Kind::Button && item.rect.Contains(pointer)) hovered = &item;
    for (const OverlayItem& item : items) {
        const Rect& r = item.rect;
        // A rectangle's y is its bottom edge, so the window's upper edge comes from y + height: at
        // scale 1 in a window 720 high, y 100 and height 50 give 570 to 620.
        ImVec2 lo{fit.offset.x + r.x * s, winH - (fit.offset.y + (r.y + r.height) * s)};
        ImVec2 size{r.width * s, r.height * s};
        ImVec2 hi{lo.x + size.x, lo.y + size.y};
        switch (item.kind) {
            case OverlayItem::Kind::Shade:
                list.AddRectFilled({0, 0}, {winW, winH}, Pack(item.color));
                break;
            case OverlayItem::Kind::Panel:
                list.AddRectFilled({lo.x, lo.y + 6 * s}, {hi.x, hi.y + 6 * s}, Pack({0, 0, 0, 0.18f}),
                                   22 * s);
                list.AddRectFilled(lo, hi, Pack(item.color), 22 * s);
                if (item.border.a > 0) list.AddRect(lo, hi, Pack(item.border), 22 * s, 0, 2 * s);
                break;
            case OverlayItem::Kind::Label:
                DrawLines(list, item.text, lo, size, item.fontSize * s, item.bold, Pack(item.color),
                          item.alignLeft ? 0 : 1);
                break;
            case OverlayItem::Kind::Button: {
                Color c = &item == hovered ? Lighter(item.color, 0.15f) : item.color;
                float round = std::min(size.x, size.y) / 2;
                list.AddRectFilled({lo.x, lo.y + 4 * s}, {hi.x, hi.y + 4 * s}, Pack(Darker(c, 0.7f)), round);
                list.AddRectFilled(lo, hi, Pack(c), round);
                DrawLines(list, item.text, lo, size, item.fontSize * s, item.bold, Pack(Color::white()), 1);
                break;
            }
            case OverlayItem::Kind::Bar: {
                float round = size.y / 2;
                // For a bar the border colour paints the track that the filled part lies on.
                list.AddRectFilled(lo, hi, Pack(item.border), round);
                if (item.fill > 0)
                    list.AddRectFilled(lo, {lo.x + size.x * item.fill, hi.y}, Pack(item.color), round);
                break;
            }
        }
    }
}

UiChange UiRenderer::Build(Scene& scene, const OverlayStack* overlays, const UiFrame& frame) {
    // With no window area nothing is built, and the kept copy stays that of the last real build.
    if (frame.windowWidth <= 0 || frame.windowHeight <= 0) return {};
    ImGui::SetCurrentContext(context_);
    // Characters first, then the atlas, then the frame: ImGui's atlas may not be rebuilt inside a
    // frame, and text laid out earlier would point at old glyph positions.
    CollectGlyphs(scene, overlays);
    fonts_.Prepare();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {static_cast<float>(frame.windowWidth), static_cast<float>(frame.windowHeight)};
    // ImGui wants a positive time step; the shapes drawn here do not depend on it.
    io.DeltaTime = 1.0f / 60;
    ImGui_ImplOpenGL3_NewFrame();
    ImGui::NewFrame();

    Walk w;
    w.list = ImGui::GetBackgroundDrawList();
    w.screenToWindow = ScreenToWindow(frame);
    w.windowSize = io.DisplaySize;
    Overlay* top = overlays ? overlays->top() : nullptr;
    std::vector<const Canvas*> shown;
    for (const Canvas* canvas : scene.ComponentsOf<Canvas>())
        if (canvas->enabled() && IsFirstOnItsObject(*canvas)) shown.push_back(canvas);
    // Under an overlay no button is given as hovered or pressed, so the interface behind it does
    // not react to the pointer.
    if (!top)
        for (const EventSystem* events : scene.ComponentsOf<EventSystem>())
            if (events->enabled() && IsFirstOnItsObject(*events)) {
                w.hovered = events->hoveredObject();
                w.pressed = events->pressedObject();
            }
    // Stable, so canvases of equal order keep the scene's order from frame to frame and do not
    // swap places.
    std::stable_sort(shown.begin(), shown.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    for (const Canvas* canvas : shown) {
        const GameObject& root = canvas->gameObject();
        const Affine2D toScreen = CanvasToScreen(root);
        // Objects parked off the interface stay unseen in the bars of a screen of another shape.
        const auto [lo, hi] = WindowBounds(w.screenToWindow * toScreen, InterfaceSize(root) * 0.5f);
        w.interfaceLo = Im(lo);
        w.interfaceHi = Im(hi);
        w.list->PushClipRect(w.interfaceLo, w.interfaceHi, true);
        DrawObject(w, root.transform(), toScreen, true);
        w.list->PopClipRect();
    }
    // ImGui renders the foreground list after the background list, which puts the overlay over all
    // canvases.
    if (top) DrawOverlay(*ImGui::GetForegroundDrawList(), top->Layout(), frame);
    ImGui::Render();

    const ImDrawData& drawn = *ImGui::GetDrawData();
    // The comparison must come before the copying below, which overwrites the previous build with
    // this one. The copies are needed because ImGui reuses its lists for the next frame.
    UiChange change = Compare(drawn);
    kept_.resize(static_cast<std::size_t>(drawn.CmdListsCount));
    for (int i = 0; i < drawn.CmdListsCount; ++i) {
        const ImDrawList& list = *drawn.CmdLists[i];
        KeptList& k = kept_[static_cast<std::size_t>(i)];
        k.vertices.assign(list.VtxBuffer.begin(), list.VtxBuffer.end());
        k.indices.assign(list.IdxBuffer.begin(), list.IdxBuffer.end());
        k.commands.assign(list.CmdBuffer.begin(), list.CmdBuffer.end());
    }
    keptBuilds_ = fonts_.builds();
    keptSize_ = drawn.DisplaySize;
    return change;
}

namespace {

// An exact comparison is enough: what stood still went through the same arithmetic and gives the
// same numbers.
bool SameVertex(const ImDrawVert& a, const ImDrawVert& b) {
    return a.pos.x == b.pos.x && a.pos.y == b.pos.y && a.uv.x == b.uv.x && a.uv.y == b.uv.y && a.col == b.col;
}

// Boxes round the triangles of `commands` over `indices` that use a vertex in [from, to).
template <class Indices, class Vertices, class Commands>
bool AddTouching(const Commands& commands, const Indices& indices, const Vertices& vertices, std::size_t from,
                 std::size_t to, UiBoxes& boxes) {
    // The box covers the whole triangle, since one changed corner alters its inside too. An empty
    // range touches nothing and adds no box; an index past its array gives false, on which the
    // caller redraws everything.
    for (const ImDrawCmd& cmd : commands)
        for (std::size_t t = cmd.IdxOffset; t + 2 < cmd.IdxOffset + cmd.ElemCount; t += 3) {
            if (t + 2 >= static_cast<std::size_t>(indices.size())) return false;
            std::size_t at[3];
            bool touched = false;
            for (std::size_t c = 0; c < 3; ++c) {
                at[c] = cmd.VtxOffset + indices[t + c];
                if (at[c] >= static_cast<std::size_t>(vertices.size())) return false;
                touched = touched || (at[c] >= from && at[c] < to);
            }
            if (!touched) continue;
            ImVec2 lo{FLT_MAX, FLT_MAX}, hi{-FLT_MAX, -FLT_MAX};
            for (std::size_t v : at) {
                ImVec2 p = vertices[v].pos;
                lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
                hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
            }
            boxes.Add(lo, hi);
        }
    return true;
}

}  // namespace

// Finds the vertices that two versions of a list share at the start and at the end, and boxes the
// triangles that use those in between.
bool UiRenderer::AddShifted(const KeptList& was, const ImDrawList& is, UiBoxes& boxes) {
    const std::size_t before = was.vertices.size(), now = static_cast<std::size_t>(is.VtxBuffer.Size);
    std::size_t same = 0;
    while (same < before && same < now &&
           SameVertex(was.vertices[same], is.VtxBuffer[static_cast<int>(same)]))
        ++same;
    // The bound on `same + tail` keeps a vertex from being counted at both ends when neighbours
    // are equal. With 10 vertices before and 12 now, 4 alike at the start and 3 at the end, the
    // changed ranges are [4, 7) before and [4, 9) now.
    std::size_t tail = 0;
    while (same + tail < before && same + tail < now &&
           SameVertex(was.vertices[before - 1 - tail], is.VtxBuffer[static_cast<int>(now - 1 - tail)]))
        ++tail;
    // Both versions are needed: the old triangles mark where something must vanish, the new ones
    // where it must appear.
    return AddTouching(was.commands, was.indices, was.vertices, same, before - tail, boxes) &&
           AddTouching(is.CmdBuffer, is.IdxBuffer, is.VtxBuffer, same, now - tail, boxes);
}

UiChange UiRenderer::Compare(const ImDrawData& drawn) const {
    const UiChange all{true, {}};
    // A rebuilt atlas can move glyphs within the texture, so even identical vertices may need
    // drawing again. A new window size or another number of lists leaves nothing to compare.
    if (keptBuilds_ != fonts_.builds() || keptSize_.x != drawn.DisplaySize.x ||
        keptSize_.y != drawn.DisplaySize.y || kept_.size() != static_cast<std::size_t>(drawn.CmdListsCount))
        return all;
    auto sameCommand = [](const ImDrawCmd& a, const ImDrawCmd& b) {
        return a.ClipRect.x == b.ClipRect.x && a.ClipRect.y == b.ClipRect.y && a.ClipRect.z == b.ClipRect.z &&
               a.ClipRect.w == b.ClipRect.w && a.TextureId == b.TextureId && a.VtxOffset == b.VtxOffset &&
               a.IdxOffset == b.IdxOffset && a.ElemCount == b.ElemCount && !a.UserCallback && !b.UserCallback;
    };
    // Leaves out the offsets and the element count, which change when a shape gains or loses
    // vertices; clip and texture must still agree command by command. A callback can draw
    // anything, so it never counts as the same.
    auto sameClip = [](const ImDrawCmd& a, const ImDrawCmd& b) {
        return a.ClipRect.x == b.ClipRect.x && a.ClipRect.y == b.ClipRect.y && a.ClipRect.z == b.ClipRect.z &&
               a.ClipRect.w == b.ClipRect.w && a.TextureId == b.TextureId && !a.UserCallback &&
               !b.UserCallback;
    };
    UiBoxes boxes;
    for (int i = 0; i < drawn.CmdListsCount; ++i) {
        const ImDrawList& list = *drawn.CmdLists[i];
        const KeptList& k = kept_[static_cast<std::size_t>(i)];
        if (k.commands.size() != static_cast<std::size_t>(list.CmdBuffer.Size) ||
            !std::equal(k.commands.begin(), k.commands.end(), list.CmdBuffer.begin(), sameClip))
            return all;
        // Only with equal vertex counts, indices and commands does each triangle have its
        // counterpart at the same place in the old list.
        if (k.vertices.size() != static_cast<std::size_t>(list.VtxBuffer.Size) ||
            !std::equal(k.indices.begin(), k.indices.end(), list.IdxBuffer.begin(), list.IdxBuffer.end()) ||
            !std::equal(k.commands.begin(), k.commands.end(), list.CmdBuffer.begin(), sameCommand)) {
            // A shape gained or lost vertices (a rounded rectangle grew, a turning coin went edge
            // on): what lies before and after it is the same, only shifted.
            if (!AddShifted(k, list, boxes)) return all;
            continue;
        }
        for (const ImDrawCmd& cmd : list.CmdBuffer)
            if (!AddMovedTriangles(cmd, k.indices, k.vertices, list.VtxBuffer, boxes)) return all;
    }
    return {false, boxes.Done(drawn.DisplaySize)};
}

// Draws the last build, whole without `only` or when everything changed, otherwise just the
// triangles reaching into the changed parts. The parts must not overlap, or translucent shapes
// would be blended twice where they do. An empty set of parts draws nothing.
void UiRenderer::Draw(const UiChange* only) {
    ImGui::SetCurrentContext(context_);
    ImDrawData* drawn = ImGui::GetDrawData();
    if (!drawn) return;
    if (!only || only->all) {
        ImGui_ImplOpenGL3_RenderDrawData(drawn);
        return;
    }
    // Software GL transforms and sets up every triangle it is given, clipped or not: each part
    // gets only the triangles that reach into it, so a corner's redraw costs that corner. All
    // parts go into one list and one draw of the interface, which uploads its lists and sets up
    // its state once instead of once a part.
    constexpr int kMostVertices = std::numeric_limits<ImDrawIdx>::max();
    std::size_t used = 0;
    // Hands out an emptied list, reusing those of earlier frames so that their memory is kept.
    // They are held by pointer, so `to` stays valid when `parts_` grows.
    auto next = [&]() -> ImDrawList& {
        if (used == parts_.size())
            parts_.push_back(std::make_unique<ImDrawList>(ImGui::GetDrawListSharedData()));
        ImDrawList& list = *parts_[used++];
        list.CmdBuffer.resize(0);
        list.IdxBuffer.resize(0);
        list.VtxBuffer.resize(0);
        return list;
    };
    ImDrawList* to = &next();
    std::vector<int> renumbered;
    for (const UiBox& part : only->parts) {
        const ImVec4 box{static_cast<float>(part.x0), static_cast<float>(part.y0),
                         static_cast<float>(part.x1), static_cast<float>(part.y1)};
        for (int i = 0; i < drawn->CmdListsCount; ++i) {
            const ImDrawList& from = *drawn->CmdLists[i];
            // Maps a vertex of `from` to its copy in `to`, -1 while it has none. It starts afresh
            // for every part and source list, as the numbers mean another vertex in another source
            // list.
            renumbered.assign(static_cast<std::size_t>(from.VtxBuffer.Size), -1);
            for (const ImDrawCmd& cmd : from.CmdBuffer) {
                ImDrawCmd kept = cmd;
                kept.ClipRect = {std::max(cmd.ClipRect.x, box.x), std::max(cmd.ClipRect.y, box.y),
                                 std::min(cmd.ClipRect.z, box.z), std::min(cmd.ClipRect.w, box.w)};
                // The copied indices count from the start of `to`, so the source command's vertex
                // offset no longer applies.
                kept.VtxOffset = 0;
                kept.IdxOffset = static_cast<unsigned>(to->IdxBuffer.Size);
                kept.ElemCount = 0;
                if (kept.ClipRect.x >= kept.ClipRect.z || kept.ClipRect.y >= kept.ClipRect.w ||
                    cmd.UserCallback)
                    continue;
                for (unsigned t = cmd.IdxOffset; t + 2 < cmd.IdxOffset + cmd.ElemCount; t += 3) {
                    unsigned at[3];
                    ImVec2 lo{FLT_MAX, FLT_MAX}, hi{-FLT_MAX, -FLT_MAX};
                    // A triangle whose indices reach past the arrays is left out instead of being
                    // read.
                    bool inside = t + 2 < static_cast<unsigned>(from.IdxBuffer.Size);
                    for (int c = 0; c < 3 && inside; ++c) {
                        at[c] = cmd.VtxOffset + from.IdxBuffer[static_cast<int>(t) + c];
                        inside = at[c] < static_cast<unsigned>(from.VtxBuffer.Size);
                        if (!inside) break;
                        ImVec2 p = from.VtxBuffer[static_cast<int>(at[c])].pos;
                        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
                        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
                    }
                    // Compares the triangle's bounding box, so a few that only come near the part
                    // pass as well. The clip rectangle keeps them from drawing outside it.
                    if (!inside || hi.x < kept.ClipRect.x || lo.x > kept.ClipRect.z ||
                        hi.y < kept.ClipRect.y || lo.y > kept.ClipRect.w)
                        continue;
                    if (to->VtxBuffer.Size + 3 > kMostVertices) {
                        // The indices are 16 bits wide: the rest goes into another list.
                        if (kept.ElemCount > 0) to->CmdBuffer.push_back(kept);
                        to = &next();
                        // The copies made so far sit in the previous list, so the numbers are void
                        // and the current command goes on as a new one from index 0. With a limit
                        // of 65535, a list holding 65533 vertices is closed here.
                        renumbered.assign(renumbered.size(), -1);
                        kept.IdxOffset = 0;
                        kept.ElemCount = 0;
                    }
                    for (unsigned v : at) {
                        // Triangles sharing a vertex share its copy, so a shape's vertices are not
                        // tripled on the way.
                        int& n = renumbered[v];
                        if (n < 0) {
                            n = to->VtxBuffer.Size;
                            to->VtxBuffer.push_back(from.VtxBuffer[static_cast<int>(v)]);
                        }
                        to->IdxBuffer.push_back(static_cast<ImDrawIdx>(n));
                    }
                    kept.ElemCount += 3;
                }
                // Commands go out in their source order within a part, which keeps later shapes on
                // top of earlier ones.
                if (kept.ElemCount > 0) to->CmdBuffer.push_back(kept);
            }
        }
    }
    std::vector<ImDrawList*> lists;
    for (std::size_t i = 0; i < used; ++i)
        if (!parts_[i]->CmdBuffer.empty()) lists.push_back(parts_[i].get());
    if (lists.empty()) return;
    // A shallow copy keeps the display's size and scale and swaps in the cut-down lists. It points
    // into `lists`, which has to live until the rendering is done; ImGui's own draw data stays
    // whole for another Draw.
    ImDrawData some = *drawn;
    some.CmdLists = lists.data();
    some.CmdListsCount = static_cast<int>(lists.size());
    ImGui_ImplOpenGL3_RenderDrawData(&some);
}

}  // namespace engine::gl
