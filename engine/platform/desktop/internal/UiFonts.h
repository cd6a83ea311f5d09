#pragma once
// Private to engine/platform/desktop: the UI's fonts in one ImGui atlas. Regular and bold, each
// DejaVu Sans with Noto Sans CJK and Font Awesome merged in, baked at a small and a large size.
// The glyphs are those of the GlyphSet; when it grows, the atlas is built again before the next
// frame's drawing. A missing font file is reported once; ImGui's own font stands in for DejaVu.
#include <imgui.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/desktop/GlyphSet.h"

namespace engine {
class DebugLog;
}

namespace engine::gl {

class UiFonts {
public:
    explicit UiFonts(DebugLog& log);

    // Adds a text's characters; the atlas is rebuilt at the next Prepare when one was new.
    void Use(const std::string& utf8) { stale_ |= glyphs_.Add(utf8); }
    // Builds the atlas and its texture if needed. Call outside an ImGui frame.
    void Prepare();
    // The baked font that draws `pixels`-high text best.
    ImFont* Pick(bool bold, float pixels) const;
    int builds() const { return builds_; }  // since the atlas was made

private:
    struct FontFile {
        std::string path;
        int face = 0;
        std::vector<unsigned char> bytes;  // empty when the file could not be read
    };
    void Load(FontFile& f, DebugLog& log);
    void Build();
    ImFont* AddFace(const FontFile& base, const FontFile& cjk, const FontFile& icons, float pixels);

    FontFile regular_, bold_, cjk_, cjkBold_, icons_;
    GlyphSet glyphs_;
    std::vector<std::uint16_t> latinRanges_, cjkRanges_, iconRanges_;  // must outlive the atlas
    ImFont* fonts_[2][2] = {};                                         // [bold][large]
    bool stale_ = true;
    int builds_ = 0;
};

}  // namespace engine::gl
