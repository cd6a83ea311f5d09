/*
 * Copies a texture with a single three-vertex draw that takes nothing from vertex buffers.
 */
#include "engine/platform/desktop/internal/ScreenCopy.h"

#include "engine/platform/desktop/internal/WorldShaders.h"

namespace engine::gl {

ScreenCopy::ScreenCopy(DebugLog& log) : program_("screen copy", kScreenVertex, kScreenCopyFragment, log) {
    // A core profile draws nothing without a vertex array bound, even when no attributes are read.
    glGenVertexArrays(1, &emptyVao_);
}

ScreenCopy::~ScreenCopy() {
    glDeleteVertexArrays(1, &emptyVao_);
}

void ScreenCopy::Draw(GLuint texture) {
    if (!program_.valid()) return;
    program_.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Sampler 0 means texture unit 0, bound just above.
    glUniform1i(program_.Uniform("uPicture"), 0);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

}  // namespace engine::gl
