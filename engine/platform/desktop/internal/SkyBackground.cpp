#include "engine/platform/desktop/internal/SkyBackground.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/platform/desktop/internal/ViewMath.h"
#include "engine/platform/desktop/internal/WorldLook.h"
#include "engine/platform/desktop/internal/WorldShaders.h"

namespace engine::gl {

namespace {
void Uniform(Program& p, const char* name, glm::vec3 v) {
    glUniform3f(p.Uniform(name), v.x, v.y, v.z);
}
}  // namespace

SkyBackground::SkyBackground(DebugLog& log) : sky_("sky", kSkyVertex, kSkyFragment, log), copy_(log) {
    glGenVertexArrays(1, &emptyVao_);
}

SkyBackground::~SkyBackground() {
    glDeleteVertexArrays(1, &emptyVao_);
}

void SkyBackground::Shade(const Look& look) {
    sky_.Use();
    glUniformMatrix4fv(sky_.Uniform("uInverseViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(glm::inverse(look.turn)));
    Uniform(sky_, "uZenith", kZenith);
    Uniform(sky_, "uHorizon", kHorizon);
    Uniform(sky_, "uGroundHaze", kGroundHaze);
    Uniform(sky_, "uLightDirection", look.light);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

int SkyBackground::Draw(const CameraView& view, glm::vec3 lightDirection, GLuint target, int width,
                        int height, int filledRows) {
    if (!sky_.valid()) return 0;
    Look look{view.projection * glm::mat4(glm::mat3(view.view)), lightDirection, width, height};
    const bool still = look == lastLook_;
    lastLook_ = look;
    int calls = 0;
    if (still && copy_.valid() && !(keptValid_ && look == keptLook_)) {
        // The camera kept its turn for a frame: from now on the sky is a copy.
        kept_.Bind(width, height);
        glViewport(0, 0, width, height);
        glDisable(GL_DEPTH_TEST);
        Shade(look);
        glEnable(GL_DEPTH_TEST);
        glBindFramebuffer(GL_FRAMEBUFFER, target);
        glViewport(0, 0, width, height);
        keptLook_ = look;
        keptValid_ = true;
        ++calls;
    }
    if (filledRows >= height) return calls;
    // On the far plane, after the solid meshes: only what they leave open is shaded, and not
    // even tried in the rows below that they fill.
    glDepthMask(GL_FALSE);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, filledRows, width, height - filledRows);
    if (keptValid_ && look == keptLook_)
        copy_.Draw(kept_.colorTexture());
    else
        Shade(look);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    return calls + 1;
}

}  // namespace engine::gl
