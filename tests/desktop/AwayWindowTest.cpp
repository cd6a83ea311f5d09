// The game in a real window that loses the focus: an attempt is paused before the game stands
// still, and the window goes on showing the game as it was left.
#include <SDL.h>
#include <gtest/gtest.h>

#include <sstream>

#include "PngPixels.h"
#include "TempFolder.h"
#include "WindowFixture.h"
#include "app/GameSession.h"
#include "app/SessionScript.h"
#include "engine/ui/Image.h"

namespace {

void WindowEvent(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

struct WindowedGame {
    GameSession session;
    explicit WindowedGame(engine::DesktopWindow& window) : session(Options(), false) {
        session.Load();
        window.Attach(session.scene());
        session.Begin();
    }
    void Play(const std::string& script) {
        std::istringstream steps(script);
        std::ostringstream out;
        RunSessionScript(session, steps, out);
    }
    bool Shown(const std::string& image) {
        engine::GameObject* o = session.scene().Find(image);
        return o && o->GetComponent<engine::Image>()->enabled();
    }
    static SessionOptions Options() {
        SessionOptions o;
        o.dataDir = ":memory:";
        o.language = "English";
        return o;
    }
};

// The picture the window shows now, drawn as the loop draws it while the game stands still.
desktoptest::PngPixels Repainted(engine::DesktopWindow& window, engine::Scene& scene) {
    desktoptest::TempFolder folder;
    window.Render(scene);
    EXPECT_TRUE(window.SaveScreenshot(folder.File("away.png")));
    window.Present();
    return desktoptest::PngPixels::Read(folder.File("away.png"));
}

}  // namespace

TEST(AwayWindow, LosingTheFocusPausesTheAttemptAndTheWindowKeepsShowingIt) {
    WB_OPEN_WINDOW_OR_SKIP(window);
    WindowedGame game(*window);
    game.Play("tap ButtonPlay");
    window->PollInput(game.session.scene());
    window->Render(game.session.scene());
    window->Present();
    ASSERT_FALSE(game.Shown("PauseDialog"));

    WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    window->PollInput(game.session.scene());
    EXPECT_FALSE(window->drawing()) << "the game stands still while away";
    EXPECT_TRUE(game.Shown("PauseDialog"));
    ASSERT_TRUE(window->TakeRepaint());
    desktoptest::PngPixels away = Repainted(*window, game.session.scene());
    EXPECT_GT(away.DistinctColours(), 200u) << "the game under its pause, not a black window";
    EXPECT_FALSE(window->TakeRepaint()) << "drawn once, until something covers it";

    // Another window moved away from it uncovers it: the same picture again.
    WindowEvent(SDL_WINDOWEVENT_EXPOSED);
    window->PollInput(game.session.scene());
    ASSERT_TRUE(window->TakeRepaint());
    EXPECT_GT(Repainted(*window, game.session.scene()).DistinctColours(), 200u);

    WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    window->PollInput(game.session.scene());
    EXPECT_TRUE(window->drawing());
    EXPECT_TRUE(game.Shown("PauseDialog")) << "coming back shows the pause";
}

TEST(AwayWindow, LosingTheFocusOnTheMenuPausesNothing) {
    WB_OPEN_WINDOW_OR_SKIP(window);
    WindowedGame game(*window);
    WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    window->PollInput(game.session.scene());
    EXPECT_FALSE(game.Shown("PauseDialog"));
    WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    window->PollInput(game.session.scene());
}
