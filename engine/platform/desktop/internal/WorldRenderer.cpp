/*
 * Turns a scene into the frame's 3-D picture: shadow map, lit meshes, sky, edge fins, then
 * particles. Prepare comes first: it finds the camera and the meshes, culls them against the
 * camera's and the light's view, packs instance data per mesh and compares the result with the
 * last frame's to say whether the picture must be drawn again. DrawInto draws from that gathered
 * state and can run more than once a frame; Keep runs it into a stored picture when that one is
 * out of date. Gathered holds pointers into the scene, so the camera must outlive the drawing.
 */
#include "engine/platform/desktop/internal/WorldRenderer.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <iterator>
#include <optional>

#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/desktop/MeshShapes.h"
#include "engine/platform/desktop/internal/FilledRows.h"
#include "engine/platform/desktop/internal/ViewMath.h"
#include "engine/platform/desktop/internal/WorldLook.h"
#include "engine/platform/desktop/internal/WorldShaders.h"
#include "engine/world/Camera.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/ParticleSystem.h"

namespace engine::gl {

namespace {

// Side of the square map in texels. MakeLightViewProjection takes its snapping step from the same
// number, so the texture, the viewport and the light's view must agree on it.
constexpr int kShadowMapSize = 1536;
// The shadowed sphere is centred where the view meets the ground and track (this far along it
// when it meets nothing), and reaches about as far as the camera stands from there: the aiming
// view's catapult and wall, the follow view's ball, the finish view's wall from far above.
constexpr float kShadowAhead = 22;
// A distance of 40 gives a reach of 36. Below about 28.9 the least reach of 26 holds, and beyond
// about 66.7 the most, 60, so that the texels do not grow without bound.
constexpr float kShadowReachPerDistance = 0.9f, kLeastShadowReach = 26, kMostShadowReach = 60;
// Length of the ray that looks for the ground, in world units.
constexpr float kShadowSightLimit = 250;
// 16 + 4 + 4 + 1. MakeInstance, BindInstances and the padding in DrawShadows rely on this layout
// and must change together with it.
constexpr int kInstanceFloats = 25;  // model matrix, colour, emission + smoothness, joints
constexpr int kParticleFloats = 8;   // centre, size, colour
// Stands in for the material of a renderer that has none.
const Material kUnpainted{"", {0.62f, 0.62f, 0.64f, 1}, {0, 0, 0, 1}, 0.2f};

// The way the light travels, downwards, when the scene has no object named "Sun".
const glm::vec3 kDefaultLight = glm::normalize(glm::vec3(0.45f, -1.0f, 0.35f));

// Of the boxes in view, these many of the biggest are asked how much of the picture they fill.
constexpr std::size_t kFillingBoxes = 2;

struct BigBox {
    float radius;
    glm::mat4 model;
};

// Adds the box, sorts by falling radius and drops the last when there is one too many. With 50 and
// 9 kept, a box of 12 leaves 50 and 12.
void KeepBiggest(std::vector<BigBox>& boxes, const BigBox& box) {
    boxes.push_back(box);
    std::sort(boxes.begin(), boxes.end(),
              [](const BigBox& a, const BigBox& b) { return a.radius > b.radius; });
    if (boxes.size() > kFillingBoxes) boxes.pop_back();
}

// One mesh instance as the shaders take it: model matrix, colour, emission with smoothness,
// whether it is drawn as a row of bricks.
struct Instance {
    float distance;  // from the camera, to draw near things first
    std::array<float, kInstanceFloats> data;
};

// Packs one instance: floats 0 to 15 are the matrix by columns, 16 to 19 the colour, 20 to 22 the
// emission, 23 the smoothness held to 0..1, and 24 the joints flag as 1 or 0.
Instance MakeInstance(float distance, const glm::mat4& model, const Material& m) {
    Instance i{distance, {}};
    const float* p = glm::value_ptr(model);
    std::copy(p, p + 16, i.data.begin());
    const float rest[] = {m.color.r,    m.color.g,    m.color.b,    m.color.a,
                          m.emission.r, m.emission.g, m.emission.b, std::clamp(m.smoothness, 0.0f, 1.0f)};
    std::copy(std::begin(rest), std::end(rest), i.data.begin() + 16);
    i.data[24] = m.joints ? 1.0f : 0.0f;
    return i;
}

// Near to far, so that the depth test spares the shading of what is hidden behind.
void Flatten(std::vector<Instance>& instances, std::vector<float>& out) {
    // The list itself is put in order, not a copy: DrawInto later takes its first entry as the
    // nearest instance of that mesh.
    std::sort(instances.begin(), instances.end(),
              [](const Instance& a, const Instance& b) { return a.distance < b.distance; });
    out.clear();
    for (const Instance& i : instances) out.insert(out.end(), i.data.begin(), i.data.end());
}

// The kept picture's depth as precise as the window's, so that the world drawn there and drawn
// straight into the window decide every depth test alike (an edge's fin on its face, above all).
GLenum WindowDepthFormat() {
#ifdef __EMSCRIPTEN__
    return GL_DEPTH_COMPONENT24;
#else
    // The size is asked of the window's own framebuffer, which stays bound afterwards. If the
    // query writes nothing, bits stays 0 and the choice below falls to 24.
    GLint bits = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE,
                                          &bits);
    // 32 bits give the 32-bit format, 24 the 24-bit one and 16 the 16-bit one; an unknown depth,
    // 0, is treated as 24.
    return bits > 24                ? GL_DEPTH_COMPONENT32
           : bits > 16 || bits == 0 ? GL_DEPTH_COMPONENT24
                                    : GL_DEPTH_COMPONENT16;
#endif
}

// glUniform calls act on the program in use, so p.Use() must have come before either of these
// helpers.
void Uniform(Program& p, const char* name, glm::vec3 v) {
    glUniform3f(p.Uniform(name), v.x, v.y, v.z);
}

void Uniform(Program& p, const char* name, const glm::mat4& m) {
    // GL_FALSE because glm already stores matrices by columns, as OpenGL expects them.
    glUniformMatrix4fv(p.Uniform(name), 1, GL_FALSE, glm::value_ptr(m));
}

}  // namespace

// A corner of an edge's fin (see kEdgeVertex).
struct FinVertex {
    // Both ends of the edge and both normals are repeated in its four corners, since a vertex
    // shader sees one vertex at a time.
    Vector3 a, b, normal1, normal2;
    // Which end of the edge (0 or 1) and which side of it (-1 or 1). The two must stay neighbours:
    // they are sent as one input of two floats.
    float along, across;
};

// The GPU side of one mesh shape. Two vertex arrays, one for the faces and one for the edge fins,
// read the same instance buffer, so instances uploaded for the faces serve the fins as well. It
// owns its GL objects and needs a current context both when made and when destroyed.
struct WorldRenderer::Mesh {
    GLuint vao = 0, vertices = 0, indices = 0, instances = 0;
    GLsizei indexCount = 0;
    float radius = 0;
    GLuint finVao = 0, finVertices = 0, finIndices = 0;
    GLsizei finIndexCount = 0;

    explicit Mesh(const MeshData& data)
        : indexCount(static_cast<GLsizei>(data.indices.size())), radius(data.boundingRadius) {
        glGenVertexArrays(1, &vao);
        // The vertex array must be bound before the buffers: it records the index buffer's binding
        // and the source of each input as they are set.
        glBindVertexArray(vao);
        glGenBuffers(1, &vertices);
        glBindBuffer(GL_ARRAY_BUFFER, vertices);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                     data.vertices.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
        glGenBuffers(1, &indices);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                     data.indices.data(), GL_STATIC_DRAW);
        glGenBuffers(1, &instances);
        // Works on whichever vertex array is bound, here the faces'. MakeFins then binds its own
        // and calls it again.
        BindInstances();
        MakeFins(data);
        glBindVertexArray(0);
    }
    // Inputs 2 to 7 and 11 of the bound vertex array, one per instance: the model matrix, the
    // colour, the emission, the joints.
    void BindInstances() const {
        glBindBuffer(GL_ARRAY_BUFFER, instances);
        const GLuint locations[] = {2, 3, 4, 5, 6, 7, 11};
        for (GLuint i = 0; i < std::size(locations); ++i) {
            glEnableVertexAttribArray(locations[i]);
            // Inputs 2 to 5 are the matrix columns at floats 0, 4, 8 and 12, then the colour at 16
            // and the emission at 20. Input 11 comes seventh, so i * 4 gives 24, the single joints
            // float. The stride is 25 floats, or 100 bytes.
            glVertexAttribPointer(locations[i], locations[i] == 11 ? 1 : 4, GL_FLOAT, GL_FALSE,
                                  kInstanceFloats * sizeof(float),
                                  reinterpret_cast<const void*>(i * 4 * sizeof(float)));
            // Moves on once per instance instead of once per vertex.
            glVertexAttribDivisor(locations[i], 1);
        }
    }
    // Gives an edge four corners and two triangles. The corners come as (0,-1), (0,1), (1,-1),
    // (1,1) in along and across, so the third edge, with base 8, is drawn as 8 9 10 and 10 9 11.
    void MakeFins(const MeshData& data) {
        std::vector<FinVertex> corners;
        std::vector<std::uint32_t> order;
        for (const MeshEdge& e : MeshEdges(data)) {
            auto base = static_cast<std::uint32_t>(corners.size());
            for (float along : {0.0f, 1.0f})
                for (float across : {-1.0f, 1.0f})
                    corners.push_back({e.a, e.b, e.normal1, e.normal2, along, across});
            order.insert(order.end(), {base, base + 1, base + 2, base + 2, base + 1, base + 3});
        }
        finIndexCount = static_cast<GLsizei>(order.size());
        glGenVertexArrays(1, &finVao);
        glBindVertexArray(finVao);
        glGenBuffers(1, &finVertices);
        glBindBuffer(GL_ARRAY_BUFFER, finVertices);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(FinVertex)),
                     corners.data(), GL_STATIC_DRAW);
        const GLuint locations[] = {0, 1, 8, 9, 10};
        const std::size_t offsets[] = {offsetof(FinVertex, a), offsetof(FinVertex, b),
                                       offsetof(FinVertex, normal1), offsetof(FinVertex, normal2),
                                       offsetof(FinVertex, along)};
        for (std::size_t i = 0; i < std::size(locations); ++i) {
            glEnableVertexAttribArray(locations[i]);
            // Input 10 takes along and across together, hence two floats where the others take
            // three.
            glVertexAttribPointer(locations[i], locations[i] == 10 ? 2 : 3, GL_FLOAT, GL_FALSE,
                                  sizeof(FinVertex), reinterpret_cast<const void*>(offsets[i]));
        }
        glGenBuffers(1, &finIndices);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, finIndices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(order.size() * sizeof(std::uint32_t)),
                     order.data(), GL_STATIC_DRAW);
        // Attaches the same instance buffer to the fins' vertex array, still bound here.
        BindInstances();
    }
    ~Mesh() {
        glDeleteBuffers(1, &finVertices);
        glDeleteBuffers(1, &finIndices);
        glDeleteVertexArrays(1, &finVao);
        glDeleteBuffers(1, &vertices);
        glDeleteBuffers(1, &indices);
        glDeleteBuffers(1, &instances);
        glDeleteVertexArrays(1, &vao);
    }
    // A copy would delete the same GL names a second time.
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;
};

// An enabled MeshRenderer of a known mesh, found this frame (and only used in it).
struct WorldRenderer::Drawable {
    // Not owned; it points into the scene.
    const MeshRenderer* renderer;
    std::size_t mesh;  // in MeshNames() order
};

// The working state of a frame, filled by Prepare and read by the drawing methods. It is reused
// from frame to frame, so its vectors keep their storage instead of allocating anew.
struct WorldRenderer::Gathered {
    const Camera* camera = nullptr;
    std::vector<Drawable> drawable;
    CameraView view;
    glm::mat4 lightViewProjection{1};
    glm::vec3 lightDirection = kDefaultLight;
    std::vector<std::vector<Instance>> inView;  // per mesh
    // What lies in the light's view, whether or not the camera sees it.
    std::vector<ShadowPlan::Caster> casters;
    std::vector<BigBox> bigBoxes;             // the biggest boxes in view, the ground among them
    // Unchanged swaps these with shownUploads_, so after Prepare they hold the previous frame's
    // numbers and the drawing must read shownUploads_.
    std::vector<std::vector<float>> uploads;  // per mesh, what inView sends to the GPU
    // Scratch for DrawShadows, refilled for each mesh.
    std::vector<float> upload;
    std::vector<EmitterAt> emitters;
    // Not owned, and null when the frame has no camera.
    const std::vector<Particle>* drawn = nullptr;  // this frame's particles
    ShadowPlan::Redraw redraw;                     // of the shadow map, still to be done
    int width = 0, height = 0;
    // The size at the last Prepare, to notice a resize.
    int shownWidth = 0, shownHeight = 0;
};

// Everything of a frame's world picture but its meshes and particles; the picture is kept while
// this and they stay the same.
struct WorldRenderer::Shown {
    bool camera = false;
    glm::mat4 viewProjection{0};
    glm::vec3 position{0};
    glm::vec3 light{0};
    Color background;
    bool sky = false;
    // Compares the floats exactly, so the slightest move of the camera or the light counts as a
    // change.
    bool operator==(const Shown&) const = default;
};

// Compiles the programs, uploads the meshes, and sets up the shadow map and the particle quad. It
// needs a current GL context, and the depth format for the stored picture is read from the window
// on the way.
WorldRenderer::WorldRenderer(DebugLog& log)
    : log_(&log),
      lit_("lit", (std::string(kLitShading) + kLitVertex).c_str(), kLitFragment, log),
      edge_("edge", (std::string(kLitShading) + kEdgeVertex).c_str(),
            (std::string("#define EDGE\n") + kLitFragment).c_str(), log),
      shadow_("shadow", kShadowVertex, kShadowFragment, log),
      particle_("particle", kParticleVertex, kParticleFragment, log),
      sky_(log),
      gathered_(std::make_unique<Gathered>()),
      shown_(std::make_unique<Shown>()),
      picture_(WindowDepthFormat()),
      shadowPlan_(kShadowMapSize) {
    // Meshes are stored in MeshNames() order, and an index into that list names a mesh from here
    // on, in Drawable, inView, the uploads and the casters.
    for (const std::string& name : MeshNames()) meshes_.push_back(std::make_unique<Mesh>(*MakeMesh(name)));
    // If there were no "box", this would equal the number of meshes and match no drawable, leaving
    // bigBoxes empty.
    boxMesh_ = static_cast<std::size_t>(std::find(MeshNames().begin(), MeshNames().end(), "box") -
                                        MeshNames().begin());
    gathered_->inView.resize(meshes_.size());
    gathered_->uploads.resize(meshes_.size());
    // Unchanged indexes both upload lists by mesh, so they must be equally long from the start.
    shownUploads_.resize(meshes_.size());

    glGenTextures(1, &shadowMap_);
    glBindTexture(GL_TEXTURE_2D, shadowMap_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowMapSize, kShadowMapSize, 0,
                 GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A lookup then returns the outcome of comparing a given depth with the stored one, not the
    // depth itself, and linear filtering can blend the outcomes of neighbouring texels into a
    // softer border.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &shadowFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap_, 0);
    // The framebuffer has depth and no colour, so drawing to and reading from colour are switched
    // off.
    glDrawBuffers(0, nullptr);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);

    // The quad's corners in triangle-strip order, shared by the particles; what differs between
    // them comes from the instance buffer.
    const float corners[] = {-1, -1, 1, -1, -1, 1, 1, 1};
    glGenVertexArrays(1, &particleVao_);
    glBindVertexArray(particleVao_);
    glGenBuffers(1, &particleCorners_);
    glBindBuffer(GL_ARRAY_BUFFER, particleCorners_);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glGenBuffers(1, &particleInstances_);
    glBindBuffer(GL_ARRAY_BUFFER, particleInstances_);
    // Centre, size and colour start at floats 0, 3 and 4; together they make the 8 of
    // kParticleFloats.
    const GLint sizes[] = {3, 1, 4};
    std::size_t offset = 0;
    for (GLuint i = 0; i < 3; ++i) {
        glEnableVertexAttribArray(1 + i);
        glVertexAttribPointer(1 + i, sizes[i], GL_FLOAT, GL_FALSE, kParticleFloats * sizeof(float),
                              reinterpret_cast<const void*>(offset * sizeof(float)));
        glVertexAttribDivisor(1 + i, 1);
        offset += static_cast<std::size_t>(sizes[i]);
    }
    glBindVertexArray(0);
}

// Frees what the constructor made by hand; the meshes delete their own buffers. The GL context
// must still be current.
WorldRenderer::~WorldRenderer() {
    glDeleteBuffers(1, &particleCorners_);
    glDeleteBuffers(1, &particleInstances_);
    glDeleteVertexArrays(1, &particleVao_);
    glDeleteFramebuffers(1, &shadowFbo_);
    glDeleteTextures(1, &shadowMap_);
}

// Lists the enabled renderers and emitters without culling any. A renderer whose mesh name is
// unknown is left out, and the error is logged at the first sight of that name rather than every
// frame.
void WorldRenderer::Collect(Scene& scene, Gathered& g) {
    g.camera = DrawingCamera(scene);
    g.drawable.clear();
    g.emitters.clear();
    const auto& names = MeshNames();
    for (const MeshRenderer* renderer : scene.ComponentsOf<MeshRenderer>()) {
        if (!renderer->enabled()) continue;
        auto found = std::find(names.begin(), names.end(), renderer->mesh);
        if (found != names.end())
            g.drawable.push_back({renderer, static_cast<std::size_t>(found - names.begin())});
        else if (unknownMeshes_.insert(renderer->mesh).second)
            log_->LogError("RENDER: no mesh named '" + renderer->mesh + "' (on '" +
                           renderer->gameObject().name() + "'); such objects are not drawn");
    }
    for (const ParticleSystem* emitter : scene.ComponentsOf<ParticleSystem>())
        if (emitter->enabled()) g.emitters.push_back({emitter, emitter->transform().position()});
}

// Sorts the collected drawables into what the camera sees and what casts a shadow. The two tests
// are independent: a wall behind the camera is not drawn but may still throw its shadow into the
// picture. Both view matrices in g must be set beforehand.
void WorldRenderer::Gather(Gathered& g) {
    for (auto& list : g.inView) list.clear();
    g.bigBoxes.clear();
    g.casters.clear();
    const Frustum view(g.view.viewProjection);
    const Frustum light(g.lightViewProjection);
    for (const Drawable& d : g.drawable) {
        const Transform& t = d.renderer->transform();
        Vector3 position = t.position();
        Vector3 scale = t.lossyScale();
        // The largest scale of the three axes keeps the sphere round the whole mesh, and the
        // absolute value allows for mirroring: radius 0.5 scaled by (1, 2, -3) becomes 1.5.
        float radius =
            meshes_[d.mesh]->radius * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
        bool seen = view.Overlaps(ToGlm(position), radius);
        bool casts = light.Overlaps(ToGlm(position), radius);
        if (!seen && !casts) continue;
        glm::mat4 model = ModelMatrix(position, t.rotation(), scale);
        const Material& material = d.renderer->material ? *d.renderer->material : kUnpainted;
        // Near to far, and the big ones (the ground, the track) after what stands on them.
        float distance = glm::length(ToGlm(position) - g.view.position) + radius;
        if (seen) g.inView[d.mesh].push_back(MakeInstance(distance, model, material));
        if (seen && d.mesh == boxMesh_) KeepBiggest(g.bigBoxes, {radius, model});
        if (casts) g.casters.push_back({d.renderer, d.mesh, model, ToGlm(position), radius});
    }
}

// Replaces the mesh's instance buffer and draws it in one call; 75 floats are 3 instances. An
// empty list returns early and leaves the buffer's old contents in place, so whoever reuses the
// buffer must skip empty lists too. The shadow and lit passes both fill it, and DrawEdges relies
// on the lit pass having been the last.
void WorldRenderer::DrawInstances(Mesh& mesh, const std::vector<float>& instances, FrameStats& counts) {
    if (instances.empty()) return;
    glBindVertexArray(mesh.vao);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.instances);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(float)), instances.data(),
                 GL_STREAM_DRAW);
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(instances.size() / kInstanceFloats));
    ++counts.drawCalls;
}

// Redraws the shadow map, whole or just one rectangle of it, with the casters that touch that
// part. It leaves its own framebuffer and viewport bound, which the caller must set back.
void WorldRenderer::DrawShadows(Gathered& g, const ShadowPlan::Redraw& redraw, FrameStats& counts) {
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glViewport(0, 0, kShadowMapSize, kShadowMapSize);
    if (!redraw.whole) {
        // The scissor limits the clear as well as the drawing, so the depth outside the rectangle
        // survives.
        glEnable(GL_SCISSOR_TEST);
        glScissor(redraw.x0, redraw.y0, redraw.x1 - redraw.x0, redraw.y1 - redraw.y0);
    }
    glClear(GL_DEPTH_BUFFER_BIT);
    if (shadow_.valid()) {
        // Only the faces turned away from the sun: a lit face then never shades itself, so the
        // depth bias can be tiny and a shadow starts right where its brick or ball meets the
        // ground. The light's view does not mirror, so front faces wind counter-clockwise.
        glEnable(GL_CULL_FACE);
        glCullFace(GL_FRONT);
        glFrontFace(GL_CCW);
        shadow_.Use();
        Uniform(shadow_, "uLightViewProjection", g.lightViewProjection);
        for (std::size_t i = 0; i < meshes_.size(); ++i) {
            g.upload.clear();
            // With the map partly cleared, a caster that reaches into the rectangle must be drawn
            // again even if it did not move itself, or its shadow would have a hole.
            for (const ShadowPlan::Caster& c : g.casters)
                if (c.mesh == i && shadowPlan_.Touches(redraw, c)) {
                    const float* p = glm::value_ptr(c.model);
                    g.upload.insert(g.upload.end(), p, p + 16);
                    // Fills the nine floats after the matrix with zeros, to keep the stride the
                    // vertex array expects.
                    g.upload.resize(g.upload.size() + (kInstanceFloats - 16));
                }
            DrawInstances(*meshes_[i], g.upload, counts);
        }
    }
    // Left on, it would also clip the clearing and drawing of the world picture.
    glDisable(GL_SCISSOR_TEST);
}

// Draws the particles as camera-facing quads, in up to four calls: covering round, covering
// square, additive round, additive square. Within a group they keep the order of the list; they
// are not sorted by distance.
void WorldRenderer::DrawParticles(const std::vector<Particle>& drawn, const Gathered& g, FrameStats& counts) {
    if (drawn.empty() || !particle_.valid()) return;
    particle_.Use();
    Uniform(particle_, "uViewProjection", g.view.viewProjection);
    Uniform(particle_, "uCameraRight", g.view.right);
    Uniform(particle_, "uCameraUp", g.view.up);
    glBindVertexArray(particleVao_);
    glBindBuffer(GL_ARRAY_BUFFER, particleInstances_);
    glEnable(GL_BLEND);
    // Particles are still tested against the world's depth but do not write their own, so one quad
    // does not cut pieces out of another behind it.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    // The colours come premultiplied by their alpha: a glow adds its light, the rest covers.
    for (bool additive : {false, true})
        for (bool square : {false, true}) {
            std::vector<float> data;
            for (const Particle& p : drawn)
                if (p.additive == additive && p.square == square)
                    data.insert(data.end(), {p.position.x, p.position.y, p.position.z, p.size, p.color.r,
                                             p.color.g, p.color.b, p.color.a});
            if (data.empty()) continue;
            // A source of 0.25 with alpha 0.5 over 0.8 gives 0.25 + 0.8 * 0.5 = 0.65 when
            // covering, and 0.25 + 0.8 = 1.05 when additive.
            glBlendFunc(GL_ONE, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
            // Additive particles shine by themselves and get plain 1. The others take the world's
            // light, about (1.08, 1.10, 1.12), with no shadow lookup.
            Uniform(particle_, "uLight", additive ? glm::vec3(1) : kSkyAmbient + kSunColor * 0.8f);
            glUniform1f(particle_.Uniform("uSquare"), square ? 1.0f : 0.0f);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                         GL_STREAM_DRAW);
            glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4,
                                  static_cast<GLsizei>(data.size() / kParticleFloats));
            ++counts.drawCalls;
        }
    // Depth writes must come back on, since a later depth clear obeys the mask too.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Sets what the lit and the edge program share, so that a fin gets the same light, shadow and fog
// as the faces beside it. It leaves the shadow map bound on texture unit 0.
void WorldRenderer::UseLit(Program& p, const Gathered& g) {
    p.Use();
    Uniform(p, "uViewProjection", g.view.viewProjection);
    Uniform(p, "uLightViewProjection", g.lightViewProjection);
    Uniform(p, "uLightDirection", g.lightDirection);
    Uniform(p, "uSunColor", kSunColor);
    Uniform(p, "uSkyAmbient", kSkyAmbient);
    Uniform(p, "uGroundAmbient", kGroundAmbient);
    Uniform(p, "uCameraPosition", g.view.position);
    Uniform(p, "uFogColor", kHorizon);
    glUniform1f(p.Uniform("uFogDensity"), kFogDensity);
    glUniform1i(p.Uniform("uShadowMap"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shadowMap_);
}

// Blends the fins over the finished faces. It expects depth testing on and culling off, as
// DrawInto leaves them after the lit pass.
void WorldRenderer::DrawEdges(const Gathered& g, FrameStats& counts) {
    if (!edge_.valid()) return;
    UseLit(edge_, g);
    glUniform2f(edge_.Uniform("uViewport"), static_cast<float>(g.width), static_cast<float>(g.height));
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // A half-transparent fin that wrote depth could block another fin that crosses it.
    glDepthMask(GL_FALSE);
    // Drawn a little towards the eye, so a fin is not lost in the faces it lies on; anything
    // standing in front of the edge still hides it.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1, -4);
    for (std::size_t i = 0; i < meshes_.size(); ++i) {
        // Read for its count alone; the data is already on the GPU.
        const std::vector<float>& instances = shownUploads_[i];
        if (instances.empty()) continue;
        Mesh& mesh = *meshes_[i];
        // The lit pass left this frame's instances in the mesh's buffer.
        glBindVertexArray(mesh.finVao);
        glDrawElementsInstanced(GL_TRIANGLES, mesh.finIndexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(instances.size() / kInstanceFloats));
        ++counts.drawCalls;
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Compares this frame with the last and stores it as the new last one, so it must run once a
// frame, after the uploads are filled. Particles now or in the previous frame count as a change:
// the frame after the last particle has to be drawn once more to remove it.
bool WorldRenderer::Unchanged(const Shown& shown, Gathered& g, bool particles) {
    bool same = shown == *shown_ && !particles && !hadParticles_;
    // Stops comparing at the first difference; the swap below still covers all meshes.
    for (std::size_t i = 0; i < meshes_.size() && same; ++i) same = g.uploads[i] == shownUploads_[i];
    *shown_ = shown;
    hadParticles_ = particles;
    for (std::size_t i = 0; i < meshes_.size(); ++i) std::swap(shownUploads_[i], g.uploads[i]);
    return same;
}

// Gathers the frame and returns true when its picture differs from the last one. It must run
// before Keep or DrawInto. With a camera in the scene, height must be above zero, because the
// aspect ratio divides by it.
bool WorldRenderer::Prepare(Scene& scene, int width, int height, PassClock& clock, FrameStats& counts) {
    Gathered& g = *gathered_;
    g.width = width;
    g.height = height;
    const bool resized = width != g.shownWidth || height != g.shownHeight;
    g.shownWidth = width;
    g.shownHeight = height;
    clock.Start();
    Collect(scene, g);
    g.drawn = nullptr;
    if (!g.camera) {
        // With nothing to draw, empty lists become the stored state, so the next frame that has a
        // camera is compared with an empty world.
        for (auto& upload : g.uploads) upload.clear();
        g.redraw = {};
        // Unchanged stands first because it also stores the frame; behind a false resize test, &&
        // would skip it.
        const bool same = Unchanged(Shown{}, g, false) && !resized;
        if (!same) pictureKept_ = false;
        return !same;
    }
    const Transform& eye = g.camera->transform();
    g.view = MakeCameraView(eye.position(), eye.rotation(), g.camera->fieldOfView,
                            static_cast<float>(width) / static_cast<float>(height), g.camera->nearClipPlane,
                            g.camera->farClipPlane);
    GameObject* sun = scene.Find("Sun");
    // The object's forward direction is the way its light travels.
    g.lightDirection =
        sun ? glm::normalize(ToGlm(sun->transform().TransformDirection(Vector3::forward()))) : kDefaultLight;
    // Used as it is when the ray below hits nothing; otherwise the hit point replaces it.
    glm::vec3 looked = g.view.position + g.view.forward * kShadowAhead;
    if (std::optional<SurfaceHit> ground = scene.physics().FirstStaticHit(
            eye.position(), eye.position() + eye.TransformDirection(Vector3::forward()) * kShadowSightLimit))
        looked = ToGlm(ground->point);
    float reach = std::clamp(glm::length(looked - g.view.position) * kShadowReachPerDistance,
                             kLeastShadowReach, kMostShadowReach);
    g.lightViewProjection = MakeLightViewProjection(g.lightDirection, looked, reach, kShadowMapSize);
    // Needs the camera's and the light's matrices from above, and supplies the lists that Flatten
    // and the shadow plan use below.
    Gather(g);
    for (std::size_t i = 0; i < meshes_.size(); ++i) {
        counts.meshesDrawn += static_cast<int>(g.inView[i].size());
        Flatten(g.inView[i], g.uploads[i]);
    }
    g.drawn = &particles_.Update(g.emitters, scene.time().time());
    counts.particles = static_cast<int>(g.drawn->size());
    // Tells which part of the shadow map is out of date, given the light's view and this frame's
    // casters.
    g.redraw = shadowPlan_.Next(g.lightViewProjection, g.casters);
    const Shown shown{true,
                      g.view.viewProjection,
                      g.view.position,
                      g.lightDirection,
                      g.camera->backgroundColor,
                      g.camera->clearToSky};
    // Unchanged comes first so that it runs whatever the other tests say. A pending shadow redraw
    // also counts as a change: a caster out of the camera's sight is in none of the uploads, yet
    // its shadow may fall in view.
    const bool same = Unchanged(shown, g, !g.drawn->empty()) && !resized && !g.redraw.any();
    clock.Lap(counts.passes.gather);
    if (!same) pictureKept_ = false;
    return !same;
}

// Brings the stored picture up to date and does nothing while it still holds. Prepare clears the
// flag when something changed, so it has to run first.
void WorldRenderer::Keep(PassClock& clock, FrameStats& counts) {
    if (pictureKept_) return;
    picture_.Bind(gathered_->width, gathered_->height);
    DrawInto(picture_.framebuffer(), clock, counts);
    pictureKept_ = true;
}

// Draws the prepared frame into the given framebuffer. Apart from the shadow redraw it uses
// nothing up, so a second call in the same frame draws the same picture again.
void WorldRenderer::DrawInto(GLuint framebuffer, PassClock& clock, FrameStats& counts) {
    Gathered& g = *gathered_;
    counts.worldDrawn = true;
    clock.Start();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, g.width, g.height);
    // Scissor and depth mask are reset before clearing, because glClear obeys both and earlier
    // drawing may have left them set.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    if (!g.camera) {
        // Without a camera, the background a default Camera would have fills the picture.
        const Color bg = Camera{}.backgroundColor;
        glClearColor(bg.r, bg.g, bg.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    // The map is brought up to date once a frame, however often the frame is drawn.
    if (g.redraw.any()) {
        DrawShadows(g, g.redraw, counts);
        counts.shadowDrawn = true;
        g.redraw = {};
        // DrawShadows has bound its own framebuffer and viewport.
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(0, 0, g.width, g.height);
    }
    clock.Lap(counts.passes.shadow);

    const Color bg = g.camera->backgroundColor;
    glClearColor(bg.r, bg.g, bg.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (lit_.valid()) {
        // The culling is set in full here, since the shadow pass uses the opposite faces and
        // winding.
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        glFrontFace(GL_CW);
        UseLit(lit_, g);
        // Whole kinds in the order of their nearest instance, so the ball hides the ground it
        // stands in front of before the ground's pixels are shaded.
        std::vector<std::size_t> order(meshes_.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
        // The first entry is the nearest because Flatten has sorted the list. A mesh with no
        // instances gets FLT_MAX and goes last; with a ball at 10.5 and boxes from 12, the balls
        // are drawn first.
        auto nearest = [&g](std::size_t i) {
            return g.inView[i].empty() ? FLT_MAX : g.inView[i].front().distance;
        };
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return nearest(a) < nearest(b); });
        // Reads shownUploads_, where Unchanged has put this frame's data, and leaves it in the
        // mesh buffers for DrawEdges.
        for (std::size_t i : order) DrawInstances(*meshes_[i], shownUploads_[i], counts);
        glDisable(GL_CULL_FACE);
    }
    clock.Lap(counts.passes.lit);
    if (g.camera->clearToSky) {
        // Stays 0 when the lit program is not valid, as no box has then been drawn. Otherwise the
        // larger count is taken and not the sum, since two boxes may fill the same rows: 300 and
        // 420 give 420.
        int filled = 0;
        if (lit_.valid())
            for (const BigBox& box : g.bigBoxes)
                filled =
                    std::max(filled, RowsFilledByBox(g.view, g.camera->nearClipPlane, g.camera->farClipPlane,
                                                     box.model, g.width, g.height));
        counts.drawCalls += sky_.Draw(g.view, g.lightDirection, framebuffer, g.width, g.height, filled);
    }
    clock.Lap(counts.passes.sky);
    // The fins come after the sky because they blend with the colour already there, and at an
    // object's outline that can be the sky.
    DrawEdges(g, counts);
    clock.Lap(counts.passes.edges);
    // Last, so that the particles blend over the finished world, edges included.
    if (g.drawn) DrawParticles(*g.drawn, g, counts);
    clock.Lap(counts.passes.particles);
    // Unbound so that later buffer calls elsewhere cannot alter the last vertex array used here.
    glBindVertexArray(0);
}

}  // namespace engine::gl
