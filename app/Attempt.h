#pragma once
// One attempt at a level through the real input path: set up as the play button does, a
// one-finger drag injected, released, and the game run until the fail screen shows, or the result
// screen has counted up and the wall lies still (bricks falling late still raise its hits); then
// the coins are stored as leaving the result screen does.
#include <functional>
#include <optional>
#include <string>

#include "app/GuideReport.h"

class GameSession;

struct AttemptSpec {
    int mode = 1;  // game type 1 standard, 2 random, 3 endless, 4 daily
    int stage = 1;
    int level = 1;  // within the stage (standard), the random or endless level, or the daily wall
    int ball = 1;
    float dragDown = 600;  // pixels down the screen
    float dragSide = 0;    // pixels to the right
    int dragFrames = 30;
};

struct AttemptResult {
    AttemptSpec plan;
    float pull = 0, side = 0;      // the aim angles at the release, degrees
    float forceX = 0, forceZ = 0;  // the launch forces
    int bricks = 0, target = 0, hits = 0, coins = 0;
    // The hits are those the result screen finally shows. The wall as it lies at the end: its
    // bricks toppled and scattered (a brick may be both), and the hits among them.
    int toppled = 0, scattered = 0, crashedHits = 0;
    bool won = false, failed = false;
    int maxSpeed = 0;
    float seconds = 0;  // game time from the set-up to the end
    // Game time from the launch until the ball reached the finish zone; nothing when it never did.
    std::optional<float> finishAfter;
    int frames = 0;
    GuideCheck guide;
    std::string error;  // set when the attempt could not be played

    std::string ToJson() const;
};

// Sets the attempt up as the play button does and queues its drag on the session's input;
// returns why it cannot be played, or nothing.
std::string StartAttempt(GameSession& session, const AttemptSpec& plan);

// Plays the attempt on a session whose scene has begun; `eachFrame`, when given, is called after
// every frame played, for a test that watches the screen on the way.
AttemptResult PlayAttempt(GameSession& session, const AttemptSpec& plan,
                          const std::function<void()>& eachFrame = {});

// "standard", "random", "endless", "daily" to 1 to 4; 0 for anything else.
int ModeNumber(const std::string& name);
const char* ModeName(int mode);
