#include "engine/platform/desktop/internal/WorldRenderer.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <optional>

#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/desktop/MeshShapes.h"
#include "engine/platform/desktop/internal/ViewMath.h"
#include "engine/platform/desktop/internal/WorldShaders.h"
#include "engine/world/Camera.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/ParticleSystem.h"

namespace engine::gl {

namespace {

constexpr int kShadowMapSize = 1536;
// The shadowed sphere is centred where the view meets the ground and track (this far along it
// when it meets nothing), and reaches about as far as the camera stands from there: the aiming
// view's catapult and wall, the follow view's ball, the finish view's wall from far above.
constexpr float kShadowAhead = 22;
constexpr float kShadowReachPerDistance = 0.9f, kLeastShadowReach = 26, kMostShadowReach = 60;
constexpr float kShadowSightLimit = 250;
constexpr int kInstanceFloats = 24;  // model matrix, colour, emission + smoothness
constexpr int kParticleFloats = 8;   // centre, size, colour
const Material kUnpainted{"", {0.62f, 0.62f, 0.64f, 1}, {0, 0, 0, 1}, 0.2f};

// The look of the world: a bright, slightly warm day.
const glm::vec3 kZenith{0.30f, 0.56f, 0.90f};
const glm::vec3 kHorizon{0.80f, 0.90f, 0.98f};
const glm::vec3 kGroundHaze{0.60f, 0.70f, 0.62f};
const glm::vec3 kSunColor{0.60f, 0.57f, 0.50f};
const glm::vec3 kSkyAmbient{0.60f, 0.64f, 0.72f};
const glm::vec3 kGroundAmbient{0.50f, 0.47f, 0.42f};
constexpr float kFogDensity = 0.0022f;
const glm::vec3 kDefaultLight = glm::normalize(glm::vec3(0.45f, -1.0f, 0.35f));

// One mesh instance as the shaders take it: model matrix, colour, emission with smoothness.
struct Instance {
    float distance;  // from the camera, to draw near things first
    std::array<float, kInstanceFloats> data;
};

Instance MakeInstance(float distance, const glm::mat4& model, const Material& m) {
    Instance i{distance, {}};
    const float* p = glm::value_ptr(model);
    std::copy(p, p + 16, i.data.begin());
    const float rest[] = {m.color.r,    m.color.g,    m.color.b,    m.color.a,
                          m.emission.r, m.emission.g, m.emission.b, std::clamp(m.smoothness, 0.0f, 1.0f)};
    std::copy(std::begin(rest), std::end(rest), i.data.begin() + 16);
    return i;
}

// Near to far, so that the depth test spares the shading of what is hidden behind.
void Flatten(std::vector<Instance>& instances, std::vector<float>& out) {
    std::sort(instances.begin(), instances.end(),
              [](const Instance& a, const Instance& b) { return a.distance < b.distance; });
    out.clear();
    for (const Instance& i : instances) out.insert(out.end(), i.data.begin(), i.data.end());
}

void Uniform(Program& p, const char* name, glm::vec3 v) {
    glUniform3f(p.Uniform(name), v.x, v.y, v.z);
}

void Uniform(Program& p, const char* name, const glm::mat4& m) {
    glUniformMatrix4fv(p.Uniform(name), 1, GL_FALSE, glm::value_ptr(m));
}

}  // namespace

struct WorldRenderer::Mesh {
    GLuint vao = 0, vertices = 0, indices = 0, instances = 0;
    GLsizei indexCount = 0;
    float radius = 0;

    explicit Mesh(const MeshData& data)
        : indexCount(static_cast<GLsizei>(data.indices.size())), radius(data.boundingRadius) {
        glGenVertexArrays(1, &vao);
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
        glBindBuffer(GL_ARRAY_BUFFER, instances);
        for (GLuint i = 0; i < 6; ++i) {
            glEnableVertexAttribArray(2 + i);
            glVertexAttribPointer(2 + i, 4, GL_FLOAT, GL_FALSE, kInstanceFloats * sizeof(float),
                                  reinterpret_cast<const void*>(i * 4 * sizeof(float)));
            glVertexAttribDivisor(2 + i, 1);
        }
        glBindVertexArray(0);
    }
    ~Mesh() {
        glDeleteBuffers(1, &vertices);
        glDeleteBuffers(1, &indices);
        glDeleteBuffers(1, &instances);
        glDeleteVertexArrays(1, &vao);
    }
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;
};

struct WorldRenderer::Gathered {
    const Camera* camera = nullptr;
    CameraView view;
    glm::mat4 lightViewProjection{1};
    glm::vec3 lightDirection = kDefaultLight;
    std::vector<std::vector<Instance>> inView;    // per mesh
    std::vector<std::vector<Instance>> inShadow;  // per mesh
    std::vector<float> upload;
    std::vector<EmitterAt> emitters;
};

WorldRenderer::WorldRenderer(DebugLog& log)
    : log_(&log),
      lit_("lit", kLitVertex, kLitFragment, log),
      shadow_("shadow", kShadowVertex, kShadowFragment, log),
      sky_("sky", kSkyVertex, kSkyFragment, log),
      particle_("particle", kParticleVertex, kParticleFragment, log),
      gathered_(std::make_unique<Gathered>()) {
    for (const std::string& name : MeshNames()) meshes_.push_back(std::make_unique<Mesh>(*MakeMesh(name)));
    gathered_->inView.resize(meshes_.size());
    gathered_->inShadow.resize(meshes_.size());
    glGenVertexArrays(1, &emptyVao_);

    glGenTextures(1, &shadowMap_);
    glBindTexture(GL_TEXTURE_2D, shadowMap_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowMapSize, kShadowMapSize, 0,
                 GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &shadowFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap_, 0);
    glDrawBuffers(0, nullptr);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);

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

WorldRenderer::~WorldRenderer() {
    glDeleteBuffers(1, &particleCorners_);
    glDeleteBuffers(1, &particleInstances_);
    glDeleteVertexArrays(1, &particleVao_);
    glDeleteFramebuffers(1, &shadowFbo_);
    glDeleteTextures(1, &shadowMap_);
    glDeleteVertexArrays(1, &emptyVao_);
}

void WorldRenderer::Gather(Scene& scene, Gathered& g) {
    for (auto& list : g.inView) list.clear();
    for (auto& list : g.inShadow) list.clear();
    g.emitters.clear();
    const Frustum view(g.view.viewProjection);
    const Frustum light(g.lightViewProjection);
    for (const auto& o : scene.objects()) {
        for (const auto& component : o->components()) {
            if (component->removed() || !component->enabled()) continue;
            if (const auto* system = dynamic_cast<const ParticleSystem*>(component.get())) {
                g.emitters.push_back({system, o->transform().position()});
                continue;
            }
            const auto* renderer = dynamic_cast<const MeshRenderer*>(component.get());
            if (!renderer) continue;
            const auto& names = MeshNames();
            auto found = std::find(names.begin(), names.end(), renderer->mesh);
            if (found == names.end()) {
                if (unknownMeshes_.insert(renderer->mesh).second)
                    log_->LogError("RENDER: no mesh named '" + renderer->mesh + "' (on '" + o->name() +
                                   "'); such objects are not drawn");
                continue;
            }
            auto index = static_cast<std::size_t>(found - names.begin());
            const Transform& t = o->transform();
            Vector3 position = t.position();
            Vector3 scale = t.lossyScale();
            float radius = meshes_[index]->radius *
                           std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
            bool seen = view.Overlaps(ToGlm(position), radius);
            bool casts = light.Overlaps(ToGlm(position), radius);
            if (!seen && !casts) continue;
            glm::mat4 model = ModelMatrix(position, t.rotation(), scale);
            const Material& material = renderer->material ? *renderer->material : kUnpainted;
            float distance = glm::length(ToGlm(position) - g.view.position);
            if (seen) g.inView[index].push_back(MakeInstance(distance, model, material));
            if (casts) g.inShadow[index].push_back(MakeInstance(distance, model, material));
        }
    }
}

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

void WorldRenderer::DrawShadows(Gathered& g, FrameStats& counts) {
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glViewport(0, 0, kShadowMapSize, kShadowMapSize);
    glClear(GL_DEPTH_BUFFER_BIT);
    if (!shadow_.valid()) return;
    // Only the faces turned away from the sun: a lit face then never shades itself, so the depth
    // bias can be tiny and a shadow starts right where its brick or ball meets the ground. The
    // light's view does not mirror, so front faces wind counter-clockwise.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_FRONT);
    glFrontFace(GL_CCW);
    shadow_.Use();
    Uniform(shadow_, "uLightViewProjection", g.lightViewProjection);
    for (std::size_t i = 0; i < meshes_.size(); ++i) {
        Flatten(g.inShadow[i], g.upload);
        DrawInstances(*meshes_[i], g.upload, counts);
    }
}

void WorldRenderer::DrawParticles(Scene& scene, const Gathered& g, FrameStats& counts) {
    const std::vector<Particle>& drawn = particles_.Update(g.emitters, scene.time().time());
    counts.particles = static_cast<int>(drawn.size());
    if (drawn.empty() || !particle_.valid()) return;
    particle_.Use();
    Uniform(particle_, "uViewProjection", g.view.viewProjection);
    Uniform(particle_, "uCameraRight", g.view.right);
    Uniform(particle_, "uCameraUp", g.view.up);
    glBindVertexArray(particleVao_);
    glBindBuffer(GL_ARRAY_BUFFER, particleInstances_);
    glEnable(GL_BLEND);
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
            glBlendFunc(GL_ONE, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
            Uniform(particle_, "uLight", additive ? glm::vec3(1) : kSkyAmbient + kSunColor * 0.8f);
            glUniform1f(particle_.Uniform("uSquare"), square ? 1.0f : 0.0f);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                         GL_STREAM_DRAW);
            glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4,
                                  static_cast<GLsizei>(data.size() / kParticleFloats));
            ++counts.drawCalls;
        }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

FrameStats WorldRenderer::Draw(Scene& scene, int width, int height, PassClock& clock) {
    FrameStats counts;
    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    Gathered& g = *gathered_;
    g.camera = DrawingCamera(scene);
    if (!g.camera || width <= 0 || height <= 0) {
        const Color bg = Camera{}.backgroundColor;
        glClearColor(bg.r, bg.g, bg.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return counts;
    }
    clock.Start();
    counts.worldDrawn = true;
    const Transform& eye = g.camera->transform();
    g.view = MakeCameraView(eye.position(), eye.rotation(), g.camera->fieldOfView,
                            static_cast<float>(width) / static_cast<float>(height), g.camera->nearClipPlane,
                            g.camera->farClipPlane);
    GameObject* sun = scene.Find("Sun");
    g.lightDirection =
        sun ? glm::normalize(ToGlm(sun->transform().TransformDirection(Vector3::forward()))) : kDefaultLight;
    glm::vec3 looked = g.view.position + g.view.forward * kShadowAhead;
    if (std::optional<SurfaceHit> ground = scene.physics().FirstStaticHit(
            eye.position(), eye.position() + eye.TransformDirection(Vector3::forward()) * kShadowSightLimit))
        looked = ToGlm(ground->point);
    float reach = std::clamp(glm::length(looked - g.view.position) * kShadowReachPerDistance,
                             kLeastShadowReach, kMostShadowReach);
    g.lightViewProjection = MakeLightViewProjection(g.lightDirection, looked, reach, kShadowMapSize);
    Gather(scene, g);
    clock.Lap(counts.passes.gather);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    DrawShadows(g, counts);
    counts.shadowDrawn = true;
    clock.Lap(counts.passes.shadow);

    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    glViewport(0, 0, width, height);
    const Color bg = g.camera->backgroundColor;
    glClearColor(bg.r, bg.g, bg.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (lit_.valid()) {
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        glFrontFace(GL_CW);
        lit_.Use();
        Uniform(lit_, "uViewProjection", g.view.viewProjection);
        Uniform(lit_, "uLightViewProjection", g.lightViewProjection);
        Uniform(lit_, "uLightDirection", g.lightDirection);
        Uniform(lit_, "uSunColor", kSunColor);
        Uniform(lit_, "uSkyAmbient", kSkyAmbient);
        Uniform(lit_, "uGroundAmbient", kGroundAmbient);
        Uniform(lit_, "uCameraPosition", g.view.position);
        Uniform(lit_, "uCameraForward", g.view.forward);
        Uniform(lit_, "uFogColor", kHorizon);
        glUniform1f(lit_.Uniform("uFogDensity"), kFogDensity);
        glUniform1i(lit_.Uniform("uShadowMap"), 0);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, shadowMap_);
        for (std::size_t i = 0; i < meshes_.size(); ++i) {
            counts.meshesDrawn += static_cast<int>(g.inView[i].size());
            Flatten(g.inView[i], g.upload);
            DrawInstances(*meshes_[i], g.upload, counts);
        }
        glDisable(GL_CULL_FACE);
    }
    clock.Lap(counts.passes.lit);
    // The sky goes after the solid meshes, on the far plane, so only what they leave open is shaded.
    if (g.camera->clearToSky && sky_.valid()) {
        glDepthMask(GL_FALSE);
        sky_.Use();
        Uniform(sky_, "uInverseViewProjection", glm::inverse(g.view.viewProjection));
        Uniform(sky_, "uZenith", kZenith);
        Uniform(sky_, "uHorizon", kHorizon);
        Uniform(sky_, "uGroundHaze", kGroundHaze);
        Uniform(sky_, "uLightDirection", g.lightDirection);
        glBindVertexArray(emptyVao_);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ++counts.drawCalls;
        glDepthMask(GL_TRUE);
    }
    clock.Lap(counts.passes.sky);
    DrawParticles(scene, g, counts);
    clock.Lap(counts.passes.particles);
    glBindVertexArray(0);
    return counts;
}

}  // namespace engine::gl
