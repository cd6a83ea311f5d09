/*
 * Reads five font files into memory once and bakes them into ImGui's atlas again whenever new
 * characters were asked for. Each of four faces (regular or bold, small or large) takes its
 * letters from a base file and merges CJK and icon glyphs into it. Prepare does the rebuild and
 * the texture upload; Pick then chooses among the baked faces.
 */
#include "engine/platform/desktop/internal/UiFonts.h"

#include <imgui_impl_opengl3.h>

#include <fstream>

#include "engine/core/DebugLog.h"

namespace engine::gl {

namespace {
constexpr float kSmallPixels = 26;
constexpr float kLargePixels = 60;
constexpr float kCjkScale = 1.16f;
}  // namespace

UiFonts::UiFonts(DebugLog& log, const UiFontFiles& files)
    : regular_{files.regular, {}},
      bold_{files.bold, {}},
      cjk_{files.cjk, {}},
      cjkBold_{files.cjkBold, {}},
      icons_{files.icons, {}} {
    for (FontFile* f : {&regular_, &bold_, &cjk_, &cjkBold_, &icons_}) Load(*f, log);
}

void UiFonts::Load(FontFile& f, DebugLog& log) {
    // Opened at its end, the file tells its size by its position, hence the seek back before the
    // read.
    std::ifstream in(f.source.path, std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : 0;
    f.bytes.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(f.bytes.data()), static_cast<std::streamsize>(f.bytes.size())))
        f.bytes.clear();
    if (f.bytes.empty())
        log.LogError("FONTS: cannot read " + f.source.path + "; its characters are not drawn");
}

ImFont* UiFonts::AddFace(const FontFile& base, const FontFile& cjk, const FontFile& icons, float pixels) {
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    ImFontConfig config;
    config.FontDataOwnedByAtlas = false;
    config.OversampleH = 2;
    config.OversampleV = 1;
    ImFont* font = nullptr;
    auto add = [&](const FontFile& f, const std::vector<std::uint16_t>& ranges, float scale = 1) {
        // ImGui's ranges are pairs closed by a zero, so fewer than three entries hold no range.
        if (f.bytes.empty() || ranges.size() < 3) return;
        ImFontConfig c = config;
        c.SizePixels = pixels * scale;
        c.FontNo = f.source.face;
        // ImGui merges into the font added last: one face must get its base, CJK and icons before
        // the next face is begun.
        c.MergeMode = font != nullptr;
        c.GlyphRanges = reinterpret_cast<const ImWchar*>(ranges.data());
        // ImGui only reads the bytes; it asks for a mutable pointer all the same.
        auto* data = const_cast<unsigned char*>(f.bytes.data());
        ImFont* added = atlas.AddFontFromMemoryTTF(data, static_cast<int>(f.bytes.size()), c.SizePixels, &c);
        if (!font) font = added;
    };
    add(base, latinRanges_);
    if (!font) {
        // Without a base font the CJK and icon glyphs would have nothing to merge into.
        ImFontConfig fallback;
        fallback.SizePixels = pixels;
        font = atlas.AddFontDefault(&fallback);
    }
    // Noto's glyphs sit in a taller em box than DejaVu's; a little larger, they match its letters.
    add(cjk, cjkRanges_, kCjkScale);
    add(icons, iconRanges_);
    return font;
}

void UiFonts::Build() {
    latinRanges_ = glyphs_.LatinRanges();
    cjkRanges_ = glyphs_.CjkRanges();
    iconRanges_ = glyphs_.IconRanges();
    ImGui::GetIO().Fonts->Clear();
    for (int large = 0; large < 2; ++large) {
        float pixels = large ? kLargePixels : kSmallPixels;
        fonts_[0][large] = AddFace(regular_, cjk_, icons_, pixels);
        fonts_[1][large] = AddFace(bold_, cjkBold_, icons_, pixels);
    }
    ImGui::GetIO().Fonts->Build();
    ++builds_;
}

void UiFonts::Prepare() {
    if (!stale_) return;
    stale_ = false;
    if (ImGui::GetIO().Fonts->TexID) ImGui_ImplOpenGL3_DestroyFontsTexture();
    Build();
    ImGui_ImplOpenGL3_CreateFontsTexture();
}

ImFont* UiFonts::Pick(bool bold, float pixels) const {
    // The switch lies at 26 * 1.35 = 35.1 pixels: a 35-pixel text enlarges the small face, a
    // 36-pixel one shrinks the large.
    return fonts_[bold ? 1 : 0][pixels > kSmallPixels * 1.35f ? 1 : 0];
}

}  // namespace engine::gl
