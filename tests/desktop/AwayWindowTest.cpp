// The game in a real window that loses the focus: an attempt is paused before the game stands
// still, and the window goes on showing the game as it was left.
#include <SDL.h>
#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "WindowedGame.h"
#include "engine/ui/Image.h"

namespace {

void WindowEvent(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

bool Shown(desktoptest::WindowedGame& game, const std::string& image) {
    engine::GameObject* o = game.scene().Find(image);
    return o && o->GetComponent<engine::Image>()->enabled();
}

}  // namespace

TEST(AwayWindow, LosingTheFocusPausesTheAttemptAndTheWindowKeepsShowingIt) {
    WB_OPEN_WINDOW_OR_SKIP(window);
    desktoptest::WindowedGame game(*window);
    game.Play("tap ButtonPlay");
    window->PollInput(game.scene());
    window->Render(game.scene());
    window->Present();
    ASSERT_FALSE(Shown(game, "PauseDialog"));

    WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    window->PollInput(game.scene());
    EXPECT_FALSE(window->drawing()) << "the game stands still while away";
    EXPECT_TRUE(Shown(game, "PauseDialog"));
    ASSERT_TRUE(window->TakeRepaint());
    desktoptest::PngPixels away = desktoptest::Picture(*window, game.scene());
    EXPECT_GT(away.DistinctColours(), 200u) << "the game under its pause, not a black window";
    EXPECT_FALSE(window->TakeRepaint()) << "drawn once, until something covers it";

    // Another window moved away from it uncovers it: the same picture again.
    WindowEvent(SDL_WINDOWEVENT_EXPOSED);
    window->PollInput(game.scene());
    ASSERT_TRUE(window->TakeRepaint());
    EXPECT_GT(desktoptest::Picture(*window, game.scene()).DistinctColours(), 200u);

    WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    window->PollInput(game.scene());
    EXPECT_TRUE(window->drawing());
    EXPECT_TRUE(Shown(game, "PauseDialog")) << "coming back shows the pause";
}

TEST(AwayWindow, LosingTheFocusOnTheMenuPausesNothing) {
    WB_OPEN_WINDOW_OR_SKIP(window);
    desktoptest::WindowedGame game(*window);
    WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    window->PollInput(game.scene());
    EXPECT_FALSE(Shown(game, "PauseDialog"));
    WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    window->PollInput(game.scene());
}
