#pragma once
// Holds the aim guide to its word: plays a grid of drags (pulls by side aims) at some walls on
// some stages, each attempt from the start a freshly loaded scene gives, on a pool of threads,
// and compares where the guide said at the release that the ball would cross the wall's front
// with where it did.
#include <vector>

#include "app/Attempt.h"
#include "app/SessionOptions.h"

struct GuideGridRequest {
    std::vector<int> stages, levels;
    std::vector<float> pulls, sides;  // pixels down and to the right
    int ball = 1;
    int jobs = 1;
    float allowed = 0.25f;   // the gap between the guide's word and the ball's crossing that is allowed
    SessionOptions session;  // assets, seed and frame rate; the data always stays in memory
};

struct GuideGridResult {
    int attempts = 0;
    int reached = 0;        // the ball's centre crossed the wall's front
    int unforeseen = 0;     // ...where the guide said it would not
    int phantoms = 0;       // the guide said it would cross, and it did not
    float worstError = 0;   // the largest |predicted - actual| over the drags that reached the wall
    int beyondAllowed = 0;  // drags that reached it with a gap over `allowed`
    int misjudged = 0;      // drags the guide called too strong that did not fail, or the reverse
    AttemptResult worst;    // the attempt with that error
    std::vector<AttemptResult> results;  // in stage, level, pull, side order
    std::string error;                   // the scene data could not be loaded
};

GuideGridResult CheckGuideGrid(const GuideGridRequest& request);

// `count` values from `first` to `last`, evenly spaced (one: `first`).
std::vector<float> Spread(float first, float last, int count);
