#include <cstdio>
#include <iostream>

#include "app/Commands.h"
#include "app/Solver.h"

int RunSolve(const SolveRequest& request) {
    auto progress = [](int done, int total) { std::fprintf(stderr, "\rsolve: %d/%d attempts", done, total); };
    std::vector<WallResult> walls = SolveWalls(request, progress);
    std::fprintf(stderr, "\n");
    std::printf("%-10s %6s %6s %5s %7s  %s\n", "wall", "bricks", "target", "best", "wins", "winning drag (down, side)");
    bool all = true;
    for (const WallResult& w : walls) {
        char drag[64] = "none";
        if (w.hasWin) std::snprintf(drag, sizeof drag, "%.0f, %.0f", w.winDown, w.winSide);
        std::printf("%-10s %6d %6d %5d %6.0f%%  %s\n", w.wall.c_str(), w.bricks, w.target, w.bestHits,
                    w.attempts ? 100.0 * w.wins / w.attempts : 0.0, drag);
        if (!w.error.empty()) std::fprintf(stderr, "%s: %s\n", w.wall.c_str(), w.error.c_str());
        all &= w.hasWin;
    }
    return all ? 0 : 1;
}
