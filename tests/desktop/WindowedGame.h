#pragma once
// The shipped game drawn by a real window: the window gives the game its screen, and the game
// plays session scripts as a player would.
#include <string>

#include "PngPixels.h"
#include "app/GameSession.h"

namespace engine {
class DesktopWindow;
}

namespace desktoptest {

struct WindowedGame {
    GameSession session;
    explicit WindowedGame(engine::DesktopWindow& window);
    void Play(const std::string& script);
    engine::Scene& scene() { return session.scene(); }
};

// The picture the window shows of the scene as it is now (drawn, read back, shown).
PngPixels Picture(engine::DesktopWindow& window, engine::Scene& scene);

}  // namespace desktoptest
