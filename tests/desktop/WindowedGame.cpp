/*
 * Drives a game session through a real desktop window: the constructor brings the session up, Play
 * feeds it script text, and Picture returns the pixels of a scene drawn on request.
 */
#include "WindowedGame.h"

#include <gtest/gtest.h>

#include <sstream>

#include "TempFolder.h"
#include "app/SessionScript.h"
#include "engine/platform/desktop/DesktopWindow.h"
#include "support/InMemoryOptions.h"

namespace desktoptest {

WindowedGame::WindowedGame(engine::DesktopWindow& window) : session(InMemoryOptions(), false) {
    session.Load();
    // Attached between Load and Begin, so play starts with the window in place.
    window.Attach(session.scene());
    session.Begin();
}

void WindowedGame::Play(const std::string& script) {
    std::istringstream steps(script);
    std::ostringstream out;
    RunSessionScript(session, steps, out);
}

PngPixels Picture(engine::DesktopWindow& window, engine::Scene& scene) {
    TempFolder folder;
    window.Render(scene);
    EXPECT_TRUE(window.SaveScreenshot(folder.File("picture.png")));
    window.Present();
    return PngPixels::Read(folder.File("picture.png"));
}

}  // namespace desktoptest
