#pragma once
// Private to engine/platform/desktop: the 3-D pass. Draws what the enabled camera sees: a
// gradient sky, every enabled MeshRenderer in its material's flat colour under a directional
// sun with one shadow map and a soft sky-and-ground ambient, and the particles as camera-facing
// billboards. Meshes of one kind draw in one instanced call per pass, and objects outside the
// view (the parked walls far down +z) are left out before anything reaches the GPU.
// The sun shines along the forward axis of the object named "Sun" when the scene has one.
#include "engine/platform/desktop/internal/GlApi.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/desktop/FrameStats.h"
#include "engine/platform/desktop/ParticleField.h"
#include "engine/platform/desktop/internal/GlProgram.h"
#include "engine/platform/desktop/internal/PassClock.h"

namespace engine {
class DebugLog;
class Scene;
}  // namespace engine

namespace engine::gl {

class WorldRenderer {
public:
    explicit WorldRenderer(DebugLog& log);  // needs a current GL context
    ~WorldRenderer();
    WorldRenderer(const WorldRenderer&) = delete;
    WorldRenderer& operator=(const WorldRenderer&) = delete;

    // Draws into the bound framebuffer, `width` x `height` pixels. Without an enabled camera
    // the picture is the camera background's dark blue.
    // `clock` times the passes into the returned stats when it is on.
    FrameStats Draw(Scene& scene, int width, int height, PassClock& clock);
    void SetLog(DebugLog& log) { log_ = &log; }

private:
    struct Mesh;
    struct Gathered;
    void Gather(Scene& scene, Gathered& out);
    void DrawShadows(Gathered& g, FrameStats& counts);
    void DrawParticles(Scene& scene, const Gathered& g, FrameStats& counts);
    void DrawInstances(Mesh& mesh, const std::vector<float>& instances, FrameStats& counts);

    DebugLog* log_;
    Program lit_;
    Program shadow_;
    Program sky_;
    Program particle_;
    std::vector<std::unique_ptr<Mesh>> meshes_;  // in MeshNames() order
    std::unique_ptr<Gathered> gathered_;
    GLuint emptyVao_ = 0;
    GLuint shadowMap_ = 0, shadowFbo_ = 0;
    GLuint particleVao_ = 0, particleCorners_ = 0, particleInstances_ = 0;
    ParticleField particles_;
    std::set<std::string> unknownMeshes_;
};

}  // namespace engine::gl
