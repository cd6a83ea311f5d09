#pragma once
// The one look that every local-service overlay shares: a dimmed game behind a light rounded
// card, dark type, and pill buttons, so the platform's screens read as one family.
#include <string>

#include "engine/platform/desktop/Overlay.h"

namespace engine::overlay_look {

inline constexpr Color kInk{0.13f, 0.16f, 0.22f, 1};
inline constexpr Color kMutedInk{0.40f, 0.44f, 0.52f, 1};
inline constexpr Color kCard{0.97f, 0.97f, 0.99f, 1};
inline constexpr Color kCardBorder{0.80f, 0.84f, 0.92f, 1};
inline constexpr Color kAccent{0.16f, 0.55f, 0.96f, 1};
inline constexpr Color kPositive{0.20f, 0.72f, 0.38f, 1};
inline constexpr Color kQuiet{0.62f, 0.66f, 0.74f, 1};
inline constexpr Color kHighlight{1.00f, 0.93f, 0.62f, 1};
inline constexpr Rect kScreen{0, 0, 1280, 720};
// A 667x375 phone shows the 1280x720 reference at about half size: a finger's 44 points and
// type of 12 points need these at least.
inline constexpr float kSmallestTarget = 88;
inline constexpr float kSmallestText = 28;

OverlayItem Shade(float alpha);
OverlayItem Card(Rect r, Color fill = kCard);
OverlayItem Label(Rect r, std::string text, float size, Color color = kInk, bool bold = false);
OverlayItem LeftLabel(Rect r, std::string text, float size, Color color = kInk, bool bold = false);
OverlayItem Button(Rect r, std::string text, int action, Color fill = kAccent);
OverlayItem Bar(Rect r, float fill, Color color = kAccent);

}  // namespace engine::overlay_look
