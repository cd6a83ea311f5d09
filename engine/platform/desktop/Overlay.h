#pragma once
// A screen that a local platform service puts over the game (the rewarded video, the leaderboard,
// the review prompt, the consent form). It is described as a few flat items in the 1280x720
// reference space (origin lower-left, y up), which the UI renderer draws over everything and the
// window hit-tests before the game sees any input.
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/services/ServiceTexts.h"

namespace engine {

struct OverlayItem {
    enum class Kind {
        Shade,   // covers the whole window in `color`
        Panel,   // a rounded panel in `color`, with a `border` line when its alpha is above 0
        Label,   // `text` in `color`, `fontSize` reference pixels, centred in `rect` unless alignLeft
        Button,  // a rounded panel with `text` on it; clicking it calls OnButton(action)
        Bar,     // a rounded track in `border` filled from the left in `color` to `fill` (0 to 1)
    };
    Kind kind = Kind::Panel;
    Rect rect;
    Color color = Color::white();
    Color border{0, 0, 0, 0};
    std::string text;
    float fontSize = 32;
    bool bold = false;
    bool alignLeft = false;
    float fill = 0;
    int action = 0;
};

class Overlay {
public:
    virtual ~Overlay() = default;
    virtual bool open() const = 0;
    // What the overlay shows now; only asked while it is open.
    virtual std::vector<OverlayItem> Layout() const = 0;
    virtual void OnButton(int action) = 0;
    // The back key (Escape, Android back) while this overlay is on top.
    virtual void OnBack() = 0;
    // Real time passing, every frame, open or not (a pending answer may be due).
    virtual void Tick(float /*realSeconds*/) {}

    // The words to show, in the game's language; they must outlive the overlay. English until set.
    void UseTexts(const ServiceTexts& texts) { texts_ = &texts; }

protected:
    const ServiceTexts& texts() const { return texts_ ? *texts_ : kEnglish; }

private:
    inline static const ServiceTexts kEnglish{};
    const ServiceTexts* texts_ = nullptr;
};

}  // namespace engine
