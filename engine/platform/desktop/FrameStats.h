#pragma once
// What the window drew in its last frame, for the curious and for the tests that keep the
// renderer lean (walls out of view cost nothing, a wall is one draw call, fonts are not rebuilt
// every frame).
namespace engine {

struct FrameStats {
    int meshesDrawn = 0;  // mesh instances inside the camera's view
    int drawCalls = 0;    // of the 3-D pass, shadows and particles included
    int particles = 0;
    int fontAtlasBuilds = 0;  // since the window opened
};

}  // namespace engine
