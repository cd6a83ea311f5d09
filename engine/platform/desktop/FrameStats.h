#pragma once
// What the window drew in its last frame, for the curious and for the tests that keep the
// renderer lean (walls out of view cost nothing, a wall is one draw call, fonts are not rebuilt
// every frame, a world that stands still is not drawn again).
namespace engine {

// Milliseconds of wall time in each pass of the last frame; all zero unless the window times
// its passes (a benchmark does: each pass then ends with a finish of the GL's work, which on a
// software rasteriser is the honest cost of that pass).
struct PassTimes {
    float gather = 0;  // finding what is in view and in the sun's view, on the processor
    float shadow = 0;
    float lit = 0;
    float sky = 0;
    float edges = 0;  // the fins that smooth the meshes' outlines and folds
    float particles = 0;
    float compose = 0;  // the kept world's picture into the window, in a frame that reuses it
    float interface = 0;
};

struct FrameStats {
    int meshesDrawn = 0;  // mesh instances inside the camera's view
    int drawCalls = 0;    // of the 3-D pass, shadows and particles included
    int particles = 0;
    int fontAtlasBuilds = 0;   // since the window opened
    bool worldDrawn = false;   // false when the world's last picture was shown again
    bool shadowDrawn = false;  // false when the shadow map of an earlier frame still held
    int partPixels = 0;        // of the window, when only parts of the interface were drawn again
    PassTimes passes;
};

}  // namespace engine
