/*
 * Plays the requested walls through SolveWalls and prints a table row for each. The table goes to
 * stdout, while progress and errors go to stderr, so redirected output holds the table alone. The
 * exit code is 0 only when every wall has a win, which an empty list of walls also meets.
 */
#include <cstdio>
#include <iostream>

#include "app/Commands.h"
#include "app/Solver.h"

int RunSolve(const SolveRequest& request) {
    // One line a percent: a log of a full solve stays readable.
    int shown = -1;
    auto progress = [&shown](int done, int total) {
        // Whole-number division makes several calls share a percent: of 250 attempts, the first
        // two both give 0 and only the first prints, then the third gives 1. Starting from -1 lets
        // that 0 through.
        const int percent = total ? 100 * done / total : 100;
        if (percent == shown) return;
        shown = percent;
        std::fprintf(stderr, "\rsolve: %d/%d attempts (%d%%)", done, total, percent);
    };
    std::vector<WallResult> walls = SolveWalls(request, progress);
    // Progress redraws its line with a carriage return, so this ends it before other output
    // follows.
    std::fprintf(stderr, "\n");
    std::printf("%-10s %6s %6s %5s %7s %6s %4s %5s %5s %7s  %s\n", "wall", "bricks", "target", "best", "wins",
                "fails", "tap", "pulls", "crash", "weakest",
                "weakest winning drag (down, side), or the best one");
    bool all = true;
    for (const WallResult& w : walls) {
        char drag[96];
        char weakest[16] = "-";
        char crash[16] = "-";
        if (w.hasWin) {
            std::snprintf(drag, sizeof drag, "%.0f, %.0f", w.winDown, w.winSide);
            std::snprintf(weakest, sizeof weakest, "%.1f", w.weakestWinForce);
            // The share of that run's hits that toppled or scattered.
            if (w.winHits > 0) std::snprintf(crash, sizeof crash, "%.0f%%", 100.0 * w.winCrashed / w.winHits);
        } else {
            std::snprintf(drag, sizeof drag, "none (best at %.0f, %.0f)", w.bestDown, w.bestSide);
        }
        auto share = [&w](int n) { return w.attempts ? 100.0 * n / w.attempts : 0.0; };
        char pulls[16];
        std::snprintf(pulls, sizeof pulls, "%d/%d", w.winningPulls, w.pulls);
        std::printf("%-10s %6d %6d %5d %6.0f%% %5.0f%% %4s %5s %5s %7s  %s\n", w.wall.c_str(), w.bricks,
                    w.target, w.bestHits, share(w.wins), share(w.fails), w.tapWins ? "yes" : "no", pulls,
                    crash, weakest, drag);
        if (!w.error.empty()) std::fprintf(stderr, "%s: %s\n", w.wall.c_str(), w.error.c_str());
        all &= w.hasWin;
    }
    return all ? 0 : 1;
}
