#pragma once
// Private to engine/platform/desktop: the UI's fonts in one ImGui atlas. Regular and bold, each
// DejaVu Sans with Noto Sans CJK and Font Awesome merged in, baked at a small and a large size.
// The glyphs are those of the GlyphSet; when it grows, the atlas is built again before the next
// frame's drawing. A missing font file is reported once; ImGui's own font stands in for DejaVu.
// Where the files are is the caller's: the desktop asks fontconfig (SystemFonts.h), the web page
// carries them at Debian's paths, the defaults here.
#include <imgui.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/desktop/GlyphSet.h"

namespace engine {
class DebugLog;
}

namespace engine::gl {

// A font file and the face in it.
struct FontSource {
    std::string path;
    int face = 0;
};

struct UiFontFiles {
    FontSource regular{"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
    FontSource bold{"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};
    FontSource cjk{
        "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"};  // face 0: Japanese; it covers Hangul too
    FontSource cjkBold{"/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"};
    FontSource icons{"/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf"};
};

class UiFonts {
public:
    UiFonts(DebugLog& log, const UiFontFiles& files);

    // Adds a text's characters; the atlas is rebuilt at the next Prepare when one was new.
    void Use(const std::string& utf8) { stale_ |= glyphs_.Add(utf8); }
    // Builds the atlas and its texture if needed. Call outside an ImGui frame.
    void Prepare();
    // The baked font that draws `pixels`-high text best.
    ImFont* Pick(bool bold, float pixels) const;
    int builds() const { return builds_; }  // since the atlas was made

private:
    struct FontFile {
        FontSource source;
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
