/*
 * Builds a GL program from two shader bodies and looks its uniforms up through a cache. A failed
 * compile or link is logged and leaves no program, so the constructor never throws for it. The
 * constructor, the destructor of a built program and a first uniform lookup all call GL and need
 * its context current.
 */
#include "engine/platform/desktop/internal/GlProgram.h"

#include <vector>

#include "engine/core/DebugLog.h"

namespace engine::gl {

namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed byte, so an empty log still reads as an empty string.
    std::vector<char> text(static_cast<std::size_t>(length > 1 ? length : 1), '\0');
    if (isProgram)
        glGetProgramInfoLog(object, length, nullptr, text.data());
    else
        glGetShaderInfoLog(object, length, nullptr, text.data());
    return text.data();
}

GLuint Compile(GLenum stage, const char* body, const std::string& name, DebugLog& log) {
    GLuint shader = glCreateShader(stage);
    // GL joins the strings in order, which puts kGlslVersion ahead of the body.
    const char* sources[] = {kGlslVersion, body};
    glShaderSource(shader, 2, sources, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    log.LogError("RENDER: " + std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                 " shader of '" + name + "' failed: " + InfoLog(shader, false));
    glDeleteShader(shader);
    return 0;
}

}  // namespace

Program::Program(const std::string& name, const char* vertexBody, const char* fragmentBody, DebugLog& log) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexBody, name, log);
    // Compiled even when the vertex stage failed, so one run logs the errors of both.
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentBody, name, log);
    if (vs && fs) {
        id_ = glCreateProgram();
        glAttachShader(id_, vs);
        glAttachShader(id_, fs);
        glLinkProgram(id_);
        GLint ok = 0;
        glGetProgramiv(id_, GL_LINK_STATUS, &ok);
        if (!ok) {
            log.LogError("RENDER: program '" + name + "' failed to link: " + InfoLog(id_, true));
            glDeleteProgram(id_);
            id_ = 0;
        }
    }
    // Once attached, a shader is only marked here and lives until the program lets go of it.
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
}

Program::~Program() {
    if (id_) glDeleteProgram(id_);
}

GLint Program::Uniform(const char* name) {
    auto it = uniforms_.find(name);
    if (it != uniforms_.end()) return it->second;
    // Without a program, or for a name GL does not know, this is -1, which glUniform calls ignore;
    // that answer is cached too.
    GLint at = id_ ? glGetUniformLocation(id_, name) : -1;
    uniforms_.emplace(name, at);
    return at;
}

}  // namespace engine::gl
