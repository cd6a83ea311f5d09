#pragma once
// Private to engine/platform/desktop: the GLSL bodies of the 3-D pass (see GlProgram.h for the
// version line). Vertex inputs: 0 position, 1 normal; per instance 2-5 the model matrix, 6 the
// colour, 7 the emission with the smoothness in w.
namespace engine::gl {

// What the lit meshes and their edge fins share: the instance inputs, the light's uniforms, and
// Shade(), which works out the per-vertex light; it goes before kLitVertex and kEdgeVertex.
extern const char* const kLitShading;
extern const char* const kLitVertex;
extern const char* const kEdgeVertex;
// With EDGE defined, for the fins: their coverage in alpha.
extern const char* const kLitFragment;
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;
// A triangle over the whole target; its fragments see the picture's coordinates in vUv.
extern const char* const kScreenVertex;
// A picture of the target's size, pixel for pixel (the kept sky, the kept world).
extern const char* const kScreenCopyFragment;

}  // namespace engine::gl
