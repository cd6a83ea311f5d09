#pragma once
// One attempt at a level through the real input path: set up as the play button does, a
// one-finger drag injected, released, and the game run until the result screen has settled or
// the fail screen shows; then the coins are stored as leaving the result screen does.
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
    bool won = false, failed = false;
    int maxSpeed = 0;
    float seconds = 0;  // game time from the set-up to the end
    int frames = 0;
    GuideCheck guide;
    std::string error;  // set when the attempt could not be played

    std::string ToJson() const;
};

// Sets the attempt up as the play button does and queues its drag on the session's input;
// returns why it cannot be played, or nothing.
std::string StartAttempt(GameSession& session, const AttemptSpec& plan);

// Plays the attempt on a session whose scene has begun.
AttemptResult PlayAttempt(GameSession& session, const AttemptSpec& plan);

// "standard", "random", "endless", "daily" to 1 to 4; 0 for anything else.
int ModeNumber(const std::string& name);
const char* ModeName(int mode);
