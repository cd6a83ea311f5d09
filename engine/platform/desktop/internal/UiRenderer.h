#pragma once
// Private to engine/platform/desktop: draws the UI with Dear ImGui's draw lists, used only as a
// drawing and font library (no ImGui window, no ImGui input: clicks are the engine's). Every
// enabled Canvas draws in sort order (creation order on a tie), its objects in hierarchy order:
// Images from their sprite data (shape, colours, border, icon glyph, fill amount, segments),
// Texts, and Buttons tinted for hovered, pressed and not-interactable. RectMasks clip. The open
// overlay of the local services draws last, over everything.
#include <imgui.h>

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/platform/desktop/ViewportFit.h"
#include "engine/platform/desktop/internal/UiFonts.h"
#include "engine/ui/Affine2D.h"

namespace engine {
class Component;
class DebugLog;
class GameObject;
class Image;
class OverlayStack;
class Scene;
class Text;
class Transform;
struct OverlayItem;
}  // namespace engine

namespace engine::gl {

class UiBoxes;

// A rectangle of window pixels, y down: [x0, x1) by [y0, y1).
struct UiBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// What of the window an interface frame changed: nothing, a few rectangles, or all of it.
struct UiChange {
    bool all = false;
    std::vector<UiBox> parts;
    bool any() const { return all || !parts.empty(); }
};

struct UiFrame {
    int windowWidth = 0, windowHeight = 0;  // drawable pixels
    ViewportFit screenFit;                  // the game's screen in the window
    Vector2 pointer;                        // window pixels, y up
};

class UiRenderer {
public:
    // Needs a current GL context.
    explicit UiRenderer(DebugLog& log, const UiFontFiles& fonts = {});
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // Lays out what the interface shows this frame and finds what differs from the last frame's
    // (a frame that shows the same interface over the same world need not be drawn; one whose
    // spinning coin turned need only draw the coin's square again).
    UiChange Build(Scene& scene, const OverlayStack* overlays, const UiFrame& frame);
    // Draws the last Build into the bound framebuffer, which is the window's; with `only`, just
    // the parts of it inside those rectangles.
    void Draw(const UiChange* only = nullptr);
    int fontAtlasBuilds() const { return fonts_.builds(); }

private:
    struct Walk;
    void CollectGlyphs(Scene& scene, const OverlayStack* overlays);
    void DrawObject(Walk& w, const Transform& t, const Affine2D& toScreen, bool isCanvasRoot);
    void DrawImage(Walk& w, const Image& image, Vector2 size);
    void DrawText(Walk& w, const Text& text, Vector2 size);
    void DrawOverlay(ImDrawList& list, const std::vector<OverlayItem>& items, const UiFrame& frame);
    void DrawLines(ImDrawList& list, const std::string& text, ImVec2 topLeft, ImVec2 box, float pixels,
                   bool bold, ImU32 color, int align);

    ImGuiContext* context_ = nullptr;
    UiFonts fonts_;
    // What each text and icon last brought to the font atlas.
    std::unordered_map<const Component*, std::string> charsSeen_;
    UiChange Compare(const ImDrawData& drawn) const;
    struct KeptList;
    // The boxes round what changed in a list whose shapes gained or lost vertices; false when
    // the lists do not hold together.
    static bool AddShifted(const KeptList& was, const ImDrawList& is, UiBoxes& boxes);
    // The last frame's draw lists, to find what this frame changed.
    struct KeptList {
        std::vector<ImDrawVert> vertices;
        std::vector<ImDrawIdx> indices;
        std::vector<ImDrawCmd> commands;
    };
    std::vector<KeptList> kept_;
    int keptBuilds_ = -1;
    std::vector<std::unique_ptr<ImDrawList>> parts_;  // the parts' own triangles, in as few lists as fit
    ImVec2 keptSize_{0, 0};
};

}  // namespace engine::gl
