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
#include "engine/platform/desktop/internal/RenderTarget.h"
#include "engine/platform/desktop/internal/ShadowPlan.h"
#include "engine/platform/desktop/internal/SkyBackground.h"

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

    // Finds what the enabled camera sees this frame, `width` x `height` pixels, and says whether
    // that differs from the last frame's world; draws nothing. `clock` times it when on.
    bool Prepare(Scene& scene, int width, int height, PassClock& clock, FrameStats& counts);
    // Draws the prepared world into `framebuffer` (the window's, or another of that size), the
    // shadow map first brought up to date where something that casts moved. Without an enabled
    // camera the picture is the camera background's dark blue.
    void DrawInto(GLuint framebuffer, PassClock& clock, FrameStats& counts);
    // Makes picture() hold the prepared world; nothing when it does already (the world has not
    // changed since it was drawn there).
    void Keep(PassClock& clock, FrameStats& counts);
    const RenderTarget& picture() const { return picture_; }
    bool pictureKept() const { return pictureKept_; }
    void SetLog(DebugLog& log) { log_ = &log; }

private:
    struct Mesh;
    struct Gathered;
    struct Shown;
    struct Drawable;
    // The drawing camera, the enabled meshes and particle systems, from the scene's lists of them.
    void Collect(Scene& scene, Gathered& out);
    // Of what Collect found, what the camera or the sun sees.
    void Gather(Gathered& g);
    // Keeps what this frame shows; true when it is what the kept picture shows.
    bool Unchanged(const Shown& shown, Gathered& g, bool particles);
    // The light's uniforms and the shadow map, for the lit meshes and their edges.
    void UseLit(Program& p, const Gathered& g);
    void DrawEdges(const Gathered& g, FrameStats& counts);
    void DrawShadows(Gathered& g, const ShadowPlan::Redraw& redraw, FrameStats& counts);
    void DrawParticles(const std::vector<Particle>& drawn, const Gathered& g, FrameStats& counts);
    void DrawInstances(Mesh& mesh, const std::vector<float>& instances, FrameStats& counts);

    DebugLog* log_;
    Program lit_;
    Program edge_;
    Program shadow_;
    Program particle_;
    SkyBackground sky_;
    std::vector<std::unique_ptr<Mesh>> meshes_;  // in MeshNames() order
    std::size_t boxMesh_ = 0;                    // the box's place there
    std::unique_ptr<Gathered> gathered_;
    std::unique_ptr<Shown> shown_;
    std::vector<std::vector<float>> shownUploads_;  // per mesh, the instances the picture shows
    bool hadParticles_ = false;
    RenderTarget picture_;
    bool pictureKept_ = false;
    GLuint shadowMap_ = 0, shadowFbo_ = 0;
    ShadowPlan shadowPlan_;
    GLuint particleVao_ = 0, particleCorners_ = 0, particleInstances_ = 0;
    ParticleField particles_;
    std::set<std::string> unknownMeshes_;
};

}  // namespace engine::gl
