// The mouse wheel reaches the game as a turn in notches, for the one frame it happened in.
#include <SDL.h>
#include <gtest/gtest.h>

#include "DesktopScene.h"
#include "WindowFixture.h"
#include "engine/input/Input.h"

TEST(MouseWheel, ATurnOfTheWheelIsOneFramesScrollDeltaWhicheverWayTheSystemTurnsIt) {
    WB_OPEN_WINDOW_OR_SKIP(window);
    desktoptest::DesktopScene s;
    window->Attach(*s.scene);
    // Takes whatever input is already waiting, so that it can't add to the first case's delta.
    window->PollInput(*s.scene);
    struct Case {
        int y;
        Uint32 direction;
        float notches;
    };
    // A flipped turn counts with its sign reversed: y 1 with SDL_MOUSEWHEEL_FLIPPED must arrive as
    // -1, like a normal turn of -1.
    for (const Case& c : {Case{2, SDL_MOUSEWHEEL_NORMAL, 2}, Case{-1, SDL_MOUSEWHEEL_NORMAL, -1},
                          Case{1, SDL_MOUSEWHEEL_FLIPPED, -1}}) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.y = c.y;
        e.wheel.direction = c.direction;
        // SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a
        // negative number on failure.
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        window->PollInput(*s.scene);
        EXPECT_EQ(s.scene->input().mouseScrollDelta().y, c.notches) << c.y;
        window->PollInput(*s.scene);
        EXPECT_EQ(s.scene->input().mouseScrollDelta().y, 0) << "only in the frame it turned";
    }
}
