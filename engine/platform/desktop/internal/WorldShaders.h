#pragma once
// Private to engine/platform/desktop: the GLSL bodies of the 3-D pass (see GlProgram.h for the
// version line). Vertex inputs: 0 position, 1 normal; per instance 2-5 the model matrix, 6 the
// colour, 7 the emission with the smoothness in w.
namespace engine::gl {

extern const char* const kLitVertex;
extern const char* const kLitFragment;
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;

}  // namespace engine::gl
