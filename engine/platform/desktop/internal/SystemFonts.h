#pragma once
// Private to engine/platform/desktop: the interface's font files as fontconfig finds them, so the
// window draws with the fonts wherever the system keeps them.
#include "engine/platform/desktop/internal/UiFonts.h"

namespace engine::gl {

// Each family fontconfig lists at the wanted weight, upright and of normal width, a TrueType file
// before any other; a family it does not list keeps the default path, whose failed read is logged.
UiFontFiles FindSystemFonts();

}  // namespace engine::gl
