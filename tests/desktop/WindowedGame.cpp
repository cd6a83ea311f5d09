#include "WindowedGame.h"

#include <gtest/gtest.h>

#include <sstream>

#include "TempFolder.h"
#include "app/SessionScript.h"
#include "engine/platform/desktop/DesktopWindow.h"

namespace desktoptest {

namespace {
SessionOptions English() {
    SessionOptions o;
    o.dataDir = ":memory:";
    o.language = "English";
    return o;
}
}  // namespace

WindowedGame::WindowedGame(engine::DesktopWindow& window) : session(English(), false) {
    session.Load();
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
