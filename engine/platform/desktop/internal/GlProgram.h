#pragma once
// Private to engine/platform/desktop: a linked GLSL program from shader bodies. Every shader is
// written for GLSL 3.30 core and OpenGL ES 3.00 alike; only kGlslVersion differs between them.
#include "engine/platform/desktop/internal/GlApi.h"

#include <string>
#include <unordered_map>

namespace engine {
class DebugLog;
}

namespace engine::gl {

#ifdef __EMSCRIPTEN__
inline constexpr const char* kGlslVersion = "#version 300 es\n";
#else
inline constexpr const char* kGlslVersion = "#version 330 core\n";
#endif

class Program {
public:
    // Compiles and links; a failure logs the compiler's words with the program's name, and the
    // program then draws nothing (valid() is false).
    Program(const std::string& name, const char* vertexBody, const char* fragmentBody, DebugLog& log);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    bool valid() const { return id_ != 0; }
    void Use() const { glUseProgram(id_); }
    GLint Uniform(const char* name);

private:
    GLuint id_ = 0;
    std::unordered_map<std::string, GLint> uniforms_;
};

}  // namespace engine::gl
