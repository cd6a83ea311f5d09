// Readable at a glance: texts and hints stand out at least 3:1 (the WCAG ratio for large type)
// from what is drawn behind them, measured on the window's own pictures.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>

#include "WindowFixture.h"
#include "WindowedGame.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenGeometry.h"
#include "engine/ui/Text.h"

namespace {

float Luminance(engine::Color c) {
    auto lin = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
}

float Contrast(engine::Color a, engine::Color b) {
    float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// The colour the object draws its words or its icon in.
engine::Color InkOf(const engine::GameObject& o) {
    if (const auto* text = o.GetComponent<engine::Text>()) return text->color;
    const auto* image = o.GetComponent<engine::Image>();
    const engine::Color g = image->sprite->glyphColor;
    return {g.r * image->color.r, g.g * image->color.g, g.b * image->color.b, 1};
}

struct Measured {
    float contrast = 0;
    int inkPixels = 0;  // pixels drawn in the ink's colour: the words are really there
};

// The ink against the commonest other colour inside the object's rectangle on the picture.
Measured Measure(const desktoptest::PngPixels& png, const engine::GameObject& o) {
    Measured m;
    std::optional<engine::Rect> r = engine::ScreenRect(o);
    if (!r) return m;
    const engine::Color ink = InkOf(o);
    std::map<std::tuple<int, int, int>, int> counts;
    for (int y = static_cast<int>(r->y); y < static_cast<int>(r->y + r->height); ++y)
        for (int x = static_cast<int>(r->x); x < static_cast<int>(r->x + r->width); ++x) {
            engine::Color c = png.At(x, png.height - 1 - y);
            if (Contrast(c, ink) < 1.1f) {
                ++m.inkPixels;
                continue;
            }
            ++counts[{std::lround(c.r * 255), std::lround(c.g * 255), std::lround(c.b * 255)}];
        }
    auto commonest = std::max_element(counts.begin(), counts.end(),
                                      [](const auto& a, const auto& b) { return a.second < b.second; });
    if (commonest == counts.end()) return m;
    auto [red, green, blue] = commonest->first;
    m.contrast = Contrast(ink, {red / 255.0f, green / 255.0f, blue / 255.0f, 1});
    return m;
}

}  // namespace

TEST(Contrast, TheHintTheLockedLevelsAndTheWheelsPrizesReadAtAGlance) {
    struct Screen {
        const char* steps;
        std::vector<std::string> objects;
    };
    const Screen screens[] = {
        {"tap ButtonPlay\nframes 40", {"Finger"}},
        {"tap MapButton", {"TextLvl1", "TextLvl2", "TextLvl7", "TextLvl14"}},
        {"tap ButtonWheel\ntap WatchAdYesButton\nframes 2",
         {"Prize1Text", "Prize2Text", "Prize3Text", "Prize4Text", "Prize5Text", "Prize6Text", "Prize7Text",
          "Prize8Text"}},
    };
    for (const Screen& screen : screens) {
        // A window of its own for each game: the renderer keeps what it found in the scene it draws.
        WB_OPEN_WINDOW_OR_SKIP(window);
        desktoptest::WindowedGame game(*window);
        game.Play(screen.steps);
        window->PollInput(game.scene());
        desktoptest::PngPixels png = desktoptest::Picture(*window, game.scene());
        for (const std::string& name : screen.objects) {
            Measured m = Measure(png, *game.scene().Find(name));
            EXPECT_GT(m.inkPixels, 20) << name << " is drawn";
            EXPECT_GE(m.contrast, 3.0f) << name;
        }
    }
}
