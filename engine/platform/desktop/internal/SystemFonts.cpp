/*
 * Asks fontconfig where five font faces lie and fills a UiFontFiles with their paths and face
 * indices. FindSystemFonts loads a configuration of its own, runs one independent lookup per face
 * through it and destroys it again. A lookup that finds nothing leaves its entry at the default,
 * as does a configuration that fails to load.
 */
#include "engine/platform/desktop/internal/SystemFonts.h"

#include <fontconfig/fontconfig.h>

#include <string_view>

namespace engine::gl {

namespace {

void Find(FcConfig* config, const char* family, int weight, FontSource& source) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(pattern, FC_WEIGHT, weight);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddInteger(pattern, FC_WIDTH, FC_WIDTH_NORMAL);
    FcObjectSet* wanted = FcObjectSetBuild(FC_FILE, FC_INDEX, FC_FONTFORMAT, nullptr);
    // Listing, unlike matching, returns only fonts that carry the asked family, weight, slant and
    // width. An absent family gives an empty set and not a substitute, so `source` stays
    // untouched.
    FcFontSet* fonts = FcFontList(config, pattern, wanted);
    bool foundTrueType = false, found = false;
    for (int i = 0; fonts && i < fonts->nfont && !foundTrueType; ++i) {
        FcChar8* file = nullptr;
        FcChar8* format = nullptr;
        int index = 0;
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
        FcPatternGetInteger(fonts->fonts[i], FC_INDEX, 0, &index);
        const bool trueType =
            FcPatternGetString(fonts->fonts[i], FC_FONTFORMAT, 0, &format) == FcResultMatch &&
            std::string_view(reinterpret_cast<const char*>(format)) == "TrueType";
        // Listing order is the cache's: of several files only a TrueType one replaces an earlier pick.
        if (found && !trueType) continue;
        // The path is copied here because `file` points into the font set, which is destroyed
        // below.
        source = {reinterpret_cast<const char*>(file), index};
        found = true;
        foundTrueType = trueType;
    }
    if (fonts) FcFontSetDestroy(fonts);
    FcObjectSetDestroy(wanted);
    FcPatternDestroy(pattern);
}

}  // namespace

UiFontFiles FindSystemFonts() {
    UiFontFiles files;
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return files;
    Find(config, "DejaVu Sans", FC_WEIGHT_REGULAR, files.regular);
    Find(config, "DejaVu Sans", FC_WEIGHT_BOLD, files.bold);
    Find(config, "Noto Sans CJK JP", FC_WEIGHT_REGULAR, files.cjk);
    Find(config, "Noto Sans CJK JP", FC_WEIGHT_BOLD, files.cjkBold);
    Find(config, "FontAwesome", FC_WEIGHT_REGULAR, files.icons);
    FcConfigDestroy(config);
    return files;
}

}  // namespace engine::gl
