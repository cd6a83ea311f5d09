/*
 * Feeds made-up SDL events to a real window and checks what the scene's input, the overlays and
 * the window make of them. Push puts an event in SDL's queue, and one PollInput call stands for
 * one frame: it empties the queue and moves the touch and key states on. Expectations therefore
 * depend on how many polls lie between an event and its check. Most tests attach the scene first,
 * and several poll once before their own events so that the window's start-up events cannot mix
 * with them.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "DesktopScene.h"
#include "TempFolder.h"
#include "WindowFixture.h"
#include "app/NumberRanges.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/platform/desktop/ConsentOverlay.h"
#include "engine/platform/desktop/DesktopServices.h"
#include "engine/platform/desktop/OverlayStack.h"

using namespace engine;

namespace {

// The event is taken by value because SDL_PushEvent wants a pointer it may write to; SDL queues
// its own copy. It returns 1 when queued, 0 when a filter dropped the event and a negative number
// on error. A failed ASSERT leaves only this helper, so the calling test runs on, already marked
// as failed.
void Push(SDL_Event e) {
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

// Coordinates are SDL's, counted from the top left corner. The which value names the mouse: 0
// here, or SDL_TOUCH_MOUSEID for the mouse events SDL makes out of touches.
void MouseButton(bool down, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    Push(e);
}

// Sends only the press, never a release. Zeroing the event also leaves its repeat count at 0, so
// it reads as a fresh press and not as auto-repeat.
void Key(SDL_Keycode key, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    e.key.state = SDL_PRESSED;
    Push(e);
}

}  // namespace

TEST(WindowInput, TheLeftButtonIsTouchZeroInScreenPixelsWithYUp) {
    WB_OPEN_WINDOW_OR_SKIP(window);
    desktoptest::DesktopScene s;
    window->Attach(*s.scene);
    window->PollInput(*s.scene);  // the X server's own first events (the pointer's place) go first
    Input& input = s.scene->input();
    MouseButton(true, 100, 20);
    ASSERT_TRUE(window->PollInput(*s.scene));
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    // The window is 720 high, so 20 from the top becomes 720 - 20 = 700 from the bottom.
    EXPECT_EQ(input.GetTouch(0).position, (Vector2{100, 700}));
    MouseButton(false, 100, 20, SDL_TOUCH_MOUSEID);  // SDL's copy of a touch: ignored
    window->PollInput(*s.scene);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
    // No motion event precedes this release, so the move from 100 to 110 has to show in the ending
    // touch itself, as a delta of 10. The touch stays listed as Ended for one poll and is gone
    // after the next.
    MouseButton(false, 110, 20);
    window->PollInput(*s.scene);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(input.GetTouch(0).deltaPosition, (Vector2{10, 0}));
    window->PollInput(*s.scene);
    EXPECT_EQ(input.touchCount(), 0);
}

TEST(WindowInput, EscapeAndAndroidBackAreTheBackKeyAndClosingQuits) {
    WB_OPEN_WINDOW_OR_SKIP(window);
    desktoptest::DesktopScene s;
    window->Attach(*s.scene);
    for (SDL_Keycode key : {SDLK_ESCAPE, SDLK_AC_BACK}) {
        Key(key);
        window->PollInput(*s.scene);
        EXPECT_TRUE(s.scene->input().backKeyDown()) << key;
        // No release was pushed, yet the key is down for one poll only, so one press cannot go
        // back twice.
        window->PollInput(*s.scene);
        EXPECT_FALSE(s.scene->input().backKeyDown()) << key;
    }
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    EXPECT_FALSE(window->PollInput(*s.scene));
    EXPECT_TRUE(s.scene->application().quitRequested());
}

TEST(WindowInput, AnOpenOverlayTakesClicksAndTheBackKeyBeforeTheGame) {
    WB_OPEN_WINDOW_OR_SKIP(window);
    desktoptest::DesktopScene s;
    DesktopServices services({});
    window->Attach(*s.scene);
    window->SetOverlays(&services.overlays());
    window->PollInput(*s.scene);
    MouseButton(true, 640, 360);
    window->PollInput(*s.scene);
    ASSERT_EQ(s.scene->input().GetTouch(0).phase, TouchPhase::Began);

    // The starting text tells a callback that ran without an error from one that never ran.
    std::optional<std::string> answer{"pending"};
    services.consent().ShowIfRequired([&](std::optional<std::string> e) { answer = e; });
    Key(SDLK_ESCAPE);
    window->PollInput(*s.scene);
    EXPECT_EQ(s.scene->input().GetTouch(0).phase, TouchPhase::Canceled) << "the held touch ends";
    EXPECT_FALSE(s.scene->input().backKeyDown());
    EXPECT_TRUE(services.consent().open()) << "the consent form wants an answer";

    // Click "Yes" (reference rect 300,170 680x62 in a 1280x720 window: y counted from the top).
    MouseButton(true, 640, 720 - 201);
    // Both halves of the click are handled in a single poll. The point is the button's centre: 300
    // + 680 / 2 = 640 across and 170 + 62 / 2 = 201 up from the bottom.
    MouseButton(false, 640, 720 - 201);
    window->PollInput(*s.scene);
    // Zero shows two things: the cancelled touch has left the list, and the click on the form
    // started no new one.
    EXPECT_EQ(s.scene->input().touchCount(), 0);
    EXPECT_FALSE(services.consent().open());
    EXPECT_EQ(answer, std::nullopt);
}

TEST(WindowInput, F11AndAltEnterSwitchBorderlessFullScreen) {
    WB_OPEN_WINDOW_OR_SKIP(window);
    desktoptest::DesktopScene s;
    window->Attach(*s.scene);
    ASSERT_FALSE(window->fullscreen());
    Key(SDLK_F11);
    window->PollInput(*s.scene);
    EXPECT_TRUE(window->fullscreen());
    Key(SDLK_RETURN, KMOD_LALT);
    window->PollInput(*s.scene);
    EXPECT_FALSE(window->fullscreen());
    // The window is not full screen at this point, so a wrong switch would turn it on and be seen.
    Key(SDLK_RETURN);  // Enter alone is no switch
    window->PollInput(*s.scene);
    EXPECT_FALSE(window->fullscreen());
}

TEST(WindowInput, LosingTheFocusStopsDrawingAndEndsAHeldTouch) {
    WB_OPEN_WINDOW_OR_SKIP(window);
    desktoptest::DesktopScene s;
    window->Attach(*s.scene);
    window->PollInput(*s.scene);
    MouseButton(true, 300, 300);
    window->PollInput(*s.scene);
    ASSERT_EQ(s.scene->input().GetTouch(0).phase, TouchPhase::Began);
    auto focus = [](Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        Push(e);
    };
    focus(SDL_WINDOWEVENT_FOCUS_LOST);
    window->PollInput(*s.scene);
    EXPECT_FALSE(window->drawing());
    EXPECT_EQ(s.scene->input().GetTouch(0).phase, TouchPhase::Canceled);
    // The button was never released, but getting the focus back does not revive the cancelled
    // touch.
    focus(SDL_WINDOWEVENT_FOCUS_GAINED);
    window->PollInput(*s.scene);
    EXPECT_TRUE(window->drawing());
    EXPECT_EQ(s.scene->input().touchCount(), 0);
}

TEST(WindowInput, FullScreenIsRememberedForTheNextLaunch) {
    desktoptest::TempFolder data;
    // Each round is one launch on the same data folder, and expected is what the round before left
    // behind. The first starts windowed and F11 turns full screen on; the second finds true and
    // turns it off; the third finds false again.
    for (bool expected : {false, true, false}) {
        engine::DesktopServices services({data.path(), "ok", true, "Player"});
        EXPECT_EQ(services.fullscreenLeft(), expected);
        WB_OPEN_WINDOW_OR_SKIP(window);
        desktoptest::DesktopScene s;
        window->Attach(*s.scene);
        // Comes before the F11 press, since that switch is the one the next round must find.
        services.RememberFullscreen(*window);
        if (expected) window->SetFullscreen(true);  // as the launch would open it
        Key(SDLK_F11);
        window->PollInput(*s.scene);
        ASSERT_NE(window->fullscreen(), expected);
    }
}

// At half the interface's size its words and buttons can still be read and hit; smaller, not.
TEST(WindowInput, TheWindowCannotBeShrunkBelowItsMinimum) {
    const int minWidth = ranges::kMinWindowWidth, minHeight = ranges::kMinWindowHeight;
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display (CTest runs this suite under Xvfb)";
    engine::WindowOptions options;
    options.minWidth = minWidth;
    options.minHeight = minHeight;
    options.vsync = false;
    std::string error;
    auto window = engine::DesktopWindow::Open(options, error);
    ASSERT_TRUE(window) << error;
    // DesktopWindow::Open leaves its GL context current on this thread, which gives the test SDL's
    // own handle to resize.
    SDL_Window* sdl = SDL_GL_GetCurrentWindow();
    ASSERT_TRUE(sdl);
    // SDL holds a requested size to the window's minimum, so the size read back shows whether the
    // two options reached SDL.
    SDL_SetWindowSize(sdl, 100, 80);
    int w = 0, h = 0;
    SDL_GetWindowSize(sdl, &w, &h);
    EXPECT_GE(w, minWidth);
    EXPECT_GE(h, minHeight);
}
