#pragma once
// Proves walls winnable: plays a grid of drags at each wall on a pool of threads, every attempt
// from the start a freshly loaded scene gives. The results do not depend on how many threads play
// them.
#include <functional>
#include <string>
#include <vector>

#include "app/Attempt.h"
#include "app/SessionOptions.h"

struct SolveRequest {
    std::vector<int> levels;  // walls to play: standard levels, or daily walls with daily
    bool daily = false;
    int stage = 1;
    int ball = 1;
    // Drags down, from a tap to a full stroke, times grid (made odd) sideways. Nine columns, 37.5 px
    // apart, since a wall off the middle may stand between the aims of a five-column grid.
    int grid = 9;
    // Sideways aims of the grid when other than `grid` (made odd): a fine grid of pulls need not
    // be as fine across.
    int sides = 0;
    int jobs = 1;
    SessionOptions session;  // assets, seed and frame rate; the data always stays in memory
};

struct WallResult {
    std::string wall;
    int bricks = 0, target = 0, bestHits = 0;
    int attempts = 0, wins = 0;
    int fails = 0;  // drags that ended on the fail screen: off the track or short of the finish
    bool hasWin = false;
    bool tapWins = false;             // a touch without any movement wins
    int pulls = 0, winningPulls = 0;  // rows of the grid (pulls down), and those with a winning aim
    // The winning drag with the smallest forward launch force (the first of equal ones in grid
    // order), that force, and how its run left the wall: its hits, and those of them that toppled
    // or scattered.
    float winDown = 0, winSide = 0;
    float weakestWinForce = 0;
    int winHits = 0, winCrashed = 0;
    float bestDown = 0, bestSide = 0;  // the first drag that made bestHits
    // Per pull of the grid, from the tap to the full stroke: the aims that won, and those that
    // ended on the fail screen. Together they show the window of pulls a wall wants.
    std::vector<int> winsAtPull, failsAtPull;
    std::string error;
};

// The drags of a grid, in the order they are played.
std::vector<std::pair<float, float>> GridDrags(int grid, int sides = 0);

// `progress(done, total)` is called from the calling thread as attempts finish.
std::vector<WallResult> SolveWalls(const SolveRequest& request,
                                   const std::function<void(int done, int total)>& progress = {});
