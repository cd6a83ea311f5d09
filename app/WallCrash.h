#pragma once
// How a wall came down, judged on its bricks (children tagged "Brick") against the rest poses
// they recorded when they started.
#include "engine/core/GameObject.h"

struct WallCrash {
    int toppled = 0;      // turned more than 45 degrees from their rest rotation
    int scattered = 0;    // ended more than one brick length (the brick's longest side) from rest
    int crashedHits = 0;  // counted as hits and toppled, scattered or both
};

// A brick that both toppled and scattered counts in both.
WallCrash JudgeCrash(const engine::GameObject& wall);

// Every brick is asleep, has no moving body at all, or has fallen below the ground the wall stands
// on (off the edge of the track, never to come back).
bool WallAtRest(const engine::GameObject& wall);
