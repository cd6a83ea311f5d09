#pragma once
// A player on the shipped scene: a headless game that plays session scripts (tap, drag, back,
// wait) and reports what the screen shows, as the `show` step prints it.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "engine/storage/KeyValueStore.h"

namespace sessions {

// A pull that wins level 1 and lands the ball short of any wall, so that it rolls into the finish
// of every one; then the flight to the settled result.
inline constexpr const char* kWinningPull = "drag 0 270\nwait 10\n";
// A stroke far to the side: the ball misses the wall and the run ends below its target.
inline constexpr const char* kMissTheWall = "drag 200 300\nwait 10\n";
// A stroke so hard and wide that the ball leaves the play area: the fail screen.
inline constexpr const char* kTooStrong = "drag 700 700\nwait 10\n";

// One `show` line: the drawing camera, the shown canvases, texts, buttons and images, the prefs.
class Screen {
public:
    explicit Screen(nlohmann::json report) : report_(std::move(report)) {}

    std::string camera() const;
    bool CanvasOn(const std::string& canvas) const;
    bool HasText(const std::string& name) const { return report_["texts"].contains(name); }
    // The shown text of the object; empty when it is not shown.
    std::string Text(const std::string& name) const;
    bool HasButton(const std::string& name) const { return report_["buttons"].contains(name); }
    // A shown button that takes clicks.
    bool Interactable(const std::string& name) const;
    bool HasImage(const std::string& name) const;
    // A stored integer; 0 when it is missing.
    int Pref(const std::string& key) const;
    std::string PrefText(const std::string& key) const;
    const nlohmann::json& json() const { return report_; }

private:
    nlohmann::json report_;
};

// In memory, English, a fixed seed and date, videos that load, a sign-in that works.
SessionOptions PlayerOptions(const std::string& language = "English");

class Player {
public:
    explicit Player(const SessionOptions& options = PlayerOptions());

    // Plays the script's steps; throws SessionStepError at a step that cannot be carried out.
    // Returns what the screen shows after the last step.
    Screen Play(const std::string& script);
    Screen Now() { return Play(""); }
    // Why a tap on the object would not reach it now ("is covered by ...", "is not
    // interactable", ...); empty when it would. Nothing is tapped.
    std::string WhyNotTappable(const std::string& name);

    GameSession& game() { return game_; }
    engine::KeyValueStore& store() { return game_.store(); }

private:
    GameSession game_;
};

}  // namespace sessions
