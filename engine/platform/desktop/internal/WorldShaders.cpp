#include "engine/platform/desktop/internal/WorldShaders.h"

namespace engine::gl {

// The light of a flat face is the same all over it, so the sun and the sky are worked out per
// vertex (exact for the blocks, smooth enough for the balls); only the shadow, the edge band and
// the haze are per pixel. That keeps software GL fast at full resolution, where every value handed
// from the vertices to the pixels costs: what is the same over an instance goes flat, and the
// distance for the haze is the depth the rasteriser has already (gl_FragCoord.w).
const char* const kLitShading = R"(
precision highp float;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
layout(location = 6) in vec4 aColor;
layout(location = 7) in vec4 aEmission;
layout(location = 11) in float aJoints;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform vec3 uLightDirection;   // the way the light travels
uniform vec3 uSunColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uCameraPosition;
out vec3 vAmbient;    // the albedo under the sky's light
out vec3 vSunlit;     // the albedo under the sun, where nothing stands in between
out vec3 vShine;      // the sun's highlight
flat out vec3 vGlow;  // the material's own light
out vec3 vLight;      // the point in the shadow map (0 to 1), its depth already biased
out vec3 vLocal;
flat out vec3 vHalf;
flat out vec3 vJointAxis;  // the long axis of a box drawn as a row of bricks
flat out vec4 vJoint;      // the brick's length, the stagger (0 or 0.5 bricks), half the row, 1 when drawn
mat4 Model() { return mat4(aModel0, aModel1, aModel2, aModel3); }
// For a turned and scaled model, R * S^-1 * n is the inverse transpose without an inverse.
vec3 WorldNormal(vec3 normal) {
    vec3 scale2 = vec3(dot(aModel0.xyz, aModel0.xyz), dot(aModel1.xyz, aModel1.xyz), dot(aModel2.xyz, aModel2.xyz));
    return normalize(mat3(Model()) * (normal / max(scale2, vec3(1e-8))));
}
// A row of bricks about twice as long as the box's shorter side, a whole number of them, staggered
// by half a brick on every other course. The course is the step of the box's own height that
// holds its centre: a brick standing in a wall sits well inside its step, so the bond holds still.
void Joints(vec3 size) {
    bool x = size.x >= size.y && size.x >= size.z;
    vJointAxis = x ? vec3(1.0, 0.0, 0.0) : size.y >= size.z ? vec3(0.0, 1.0, 0.0) : vec3(0.0, 0.0, 1.0);
    float along = dot(size, vJointAxis);
    float bricks = floor(along / (2.0 * max(min(min(size.x, size.y), size.z), 1e-4)) + 0.5);
    float course = floor(aModel3.y / max(size.y, 1e-4));
    bool drawn = aJoints > 0.5 && bricks >= 2.0;
    vJoint = vec4(along / max(bricks, 1.0), mod(course, 2.0) * 0.5, along * 0.5, drawn ? 1.0 : 0.0);
}
// Everything but the position on screen, for the point `local` of the mesh with the world normal n.
void Shade(vec3 local, vec3 n) {
    vec4 world = Model() * vec4(local, 1.0);
    vec3 size = vec3(length(aModel0.xyz), length(aModel1.xyz), length(aModel2.xyz));
    vLocal = local * size;
    vHalf = size * 0.5;
    Joints(size);

    float facing = max(dot(n, -uLightDirection), 0.0);
    vAmbient = aColor.rgb * mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
    vSunlit = aColor.rgb * uSunColor * facing;
    // Blinn-Phong with its power taken by squaring: x^32, scaled by how smooth the material is.
    vec3 eye = normalize(uCameraPosition - world.xyz);
    float shine = max(dot(n, normalize(eye - uLightDirection)), 0.0);
    shine *= shine;
    shine *= shine;
    shine *= shine;
    shine *= shine;
    shine *= shine;
    vShine = uSunColor * shine * aEmission.w * 0.45 * step(0.0001, facing);
    vGlow = aEmission.rgb;

    // The sun's view is orthographic: no division by w, here or per pixel.
    vec3 light = (uLightViewProjection * world).xyz;
    // The shadow map holds the sides turned away from the sun, so only a sliver of bias is needed
    // against the depth steps of a surface seen at a slant.
    float slope = 1.0 - facing;
    light.z -= 0.0003 + 0.0012 * slope;
    vLight = light * 0.5 + 0.5;
}
)";

const char* const kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
void main() {
    Shade(aPosition, WorldNormal(aNormal));
    gl_Position = uViewProjection * Model() * vec4(aPosition, 1.0);
}
)";

// A fin two pixels wide along an edge of a mesh, laid over the picture after the meshes and the
// sky, in the colour of the face that shows there, fading out to both sides. Along an outline it
// blends the mesh into what lies behind, so a stair of hard pixels reads as a smooth edge; along a
// fold it softens the step between two faces. Edges that are neither (inside a ball's curve, on a
// side turned away) shrink to nothing. Per vertex: 0 and 1 the edge's ends, 8 and 9 the normals
// of its two faces, 10 the corner of the fin (0 or 1 along the edge, -1 or 1 across).
const char* const kEdgeVertex = R"(
layout(location = 0) in vec3 aEdgeA;
layout(location = 1) in vec3 aEdgeB;
layout(location = 8) in vec3 aNormal1;
layout(location = 9) in vec3 aNormal2;
layout(location = 10) in vec2 aCorner;
uniform vec2 uViewport;  // pixels
out float vAcross;
const float kHalfWidth = 1.0;  // pixels
void main() {
    vec3 wa = (Model() * vec4(aEdgeA, 1.0)).xyz, wb = (Model() * vec4(aEdgeB, 1.0)).xyz;
    vec3 n1 = WorldNormal(aNormal1), n2 = WorldNormal(aNormal2);
    vec3 toEye = uCameraPosition - (wa + wb) * 0.5;
    float f1 = dot(n1, toEye), f2 = dot(n2, toEye);
    bool outline = (f1 > 0.0) != (f2 > 0.0);
    bool fold = dot(n1, n2) < 0.9 && max(f1, f2) > 0.0;
    vec4 ca = uViewProjection * vec4(wa, 1.0), cb = uViewProjection * vec4(wb, 1.0);
    const float kNear = 1e-3;
    if (!(outline || fold) || max(ca.w, cb.w) < kNear) {
        gl_Position = vec4(2.0, 2.0, 2.0, 1.0);
        vAcross = 1.0;
        return;
    }
    // An end behind the eye is moved along the edge to just in front of it.
    if (ca.w < kNear) ca = mix(ca, cb, (kNear - ca.w) / (cb.w - ca.w));
    if (cb.w < kNear) cb = mix(cb, ca, (kNear - cb.w) / (ca.w - cb.w));
    vec2 sa = ca.xy / ca.w * uViewport * 0.5, sb = cb.xy / cb.w * uViewport * 0.5;
    vec2 along = sb - sa;
    float length2 = dot(along, along);
    along = length2 > 1e-8 ? along * inversesqrt(length2) : vec2(1.0, 0.0);
    vec2 across = vec2(-along.y, along.x);
    bool atB = aCorner.x > 0.5;
    vec4 c = atB ? cb : ca;
    vec2 shift = (across * aCorner.y + along * (atB ? 1.0 : -1.0)) * kHalfWidth;
    c.xy += shift * 2.0 / uViewport * c.w;
    gl_Position = c;
    vAcross = aCorner.y;
    Shade(atB ? aEdgeB : aEdgeA, f1 > f2 ? n1 : n2);
}
)";

const char* const kLitFragment = R"(
precision highp float;
precision highp sampler2DShadow;
in vec3 vAmbient;
in vec3 vSunlit;
in vec3 vShine;
flat in vec3 vGlow;
in vec3 vLight;
in vec3 vLocal;
flat in vec3 vHalf;
flat in vec3 vJointAxis;
flat in vec4 vJoint;
#ifdef EDGE
in float vAcross;
#endif
uniform sampler2DShadow uShadowMap;
uniform vec3 uFogColor;
uniform float uFogDensity;
layout(location = 0) out vec4 fragColor;

float Lit() {
    vec3 p = vLight;
    // Shadows fade out towards the edge of the map instead of stopping on a line.
    vec2 edge = abs(p.xy * 2.0 - 1.0);
    float fade = smoothstep(0.8, 1.0, max(edge.x, edge.y));
    // One comparison with linear filtering already blends the four nearest texels.
    float lit = p.z > 1.0 ? 1.0 : texture(uShadowMap, p);
    return mix(lit, 1.0, fade);
}

// A soft shoulder: light colours keep their shading instead of clipping to white.
vec3 Shoulder(vec3 c) {
    vec3 over = max(c - 0.8, 0.0);
    return min(c, 0.8) + 0.2 * over / (over + 0.2);
}

// Darkens a thin band along a block's edges, so that bricks of one colour still read as bricks.
float EdgeShade() {
    vec3 d = vHalf - abs(vLocal);
    float second = max(min(d.x, d.y), min(max(d.x, d.y), d.z));
    return mix(0.72, 1.0, smoothstep(0.0, 0.045, second));
}

// The mortar between the bricks of a row: a dark line with a soft shade to each side, like the
// band at a block's own edges. A line thinner than a pixel is drawn a pixel wide and as much
// fainter, and the joints fade out where a brick is only a few pixels long, so a far wall stays
// calm instead of shimmering.
float JointShade() {
    if (vJoint.w < 0.5) return 1.0;
    const float kMortar = 0.03, kBevel = 0.1;  // half-widths, metres
    float a = dot(vLocal, vJointAxis);
    float brick = vJoint.x;
    float s = (a + vJoint.z) / brick - vJoint.y;
    float nearest = floor(s + 0.5);
    float d = abs(s - nearest) * brick;
    // A joint that would fall on the row's end is its edge already.
    float joint = (nearest + vJoint.y) * brick - vJoint.z;
    float inside = step(abs(joint), vJoint.z - 0.25 * brick);
    float pixel = max(fwidth(a), 1e-5);
    float width = max(kMortar, pixel);
    float line = (1.0 - smoothstep(width, width + pixel, d)) * (kMortar / width);
    float bevel = 1.0 - smoothstep(kMortar, kBevel + pixel, d);
    float fade = smoothstep(4.0, 10.0, brick / pixel);
    return 1.0 - inside * fade * (0.4 * line + 0.14 * bevel * (1.0 - line));
}

void main() {
    float light = Lit();
    // The mortar shades a glowing brick too, so a hit row still reads as bricks.
    float joint = JointShade();
    vec3 color = (vAmbient + vSunlit * light) * (EdgeShade() * joint) + vShine * light + vGlow * joint;
    // 1 / w is the distance along the view (a perspective camera's w), at no cost.
    float haze = max(1.0 / gl_FragCoord.w, 0.0) * uFogDensity;
#ifdef EDGE
    float cover = 1.0 - abs(vAcross);
#else
    float cover = 1.0;
#endif
    fragColor = vec4(mix(Shoulder(color), uFogColor, haze / (1.0 + haze)), cover);
}
)";

const char* const kShadowVertex = R"(
precision highp float;
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
uniform mat4 uLightViewProjection;
void main() {
    gl_Position = uLightViewProjection * mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0);
}
)";

const char* const kShadowFragment = R"(
precision highp float;
void main() {}
)";

// One triangle that covers the screen. Each corner carries its view ray (through the inverse of
// the camera's view-projection), so the fragments only interpolate and normalise it.
const char* const kSkyVertex = R"(
precision highp float;
uniform mat4 uInverseViewProjection;
out vec3 vRay;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vec4 far = uInverseViewProjection * vec4(corner, 1.0, 1.0);
    vec4 near = uInverseViewProjection * vec4(corner, -1.0, 1.0);
    vRay = far.xyz / far.w - near.xyz / near.w;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

const char* const kSkyFragment = R"(
precision highp float;
in vec3 vRay;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGroundHaze;
uniform vec3 uLightDirection;
layout(location = 0) out vec4 fragColor;
void main() {
    vec3 ray = normalize(vRay);
    float up = ray.y;
    vec3 sky = mix(uHorizon, uZenith, sqrt(clamp(up, 0.0, 1.0)));
    vec3 color = up >= 0.0 ? sky : mix(uHorizon, uGroundHaze, clamp(-up * 4.0, 0.0, 1.0));
    float sun = max(dot(ray, -uLightDirection), 0.0);
    float glow = sun * sun;
    glow *= glow;
    glow *= glow;  // sun^8: a soft halo
    float disc = smoothstep(0.9985, 0.9992, sun);
    color += vec3(1.0, 0.93, 0.75) * (disc * 0.9 + glow * 0.2);
    fragColor = vec4(color, 1.0);
}
)";

// Camera-facing quads: per vertex 0 the corner (-1..1); per instance 1 the centre, 2 the size,
// 3 the colour.
const char* const kParticleVertex = R"(
precision highp float;
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec3 aCenter;
layout(location = 2) in float aSize;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
out vec2 vCorner;
out vec4 vColor;
void main() {
    vec3 world = aCenter + (uCameraRight * aCorner.x + uCameraUp * aCorner.y) * (aSize * 0.5);
    vCorner = aCorner;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// The colour comes premultiplied by its alpha. Puffs are soft discs; chips hard-edged squares.
const char* const kParticleFragment = R"(
precision highp float;
in vec2 vCorner;
in vec4 vColor;
uniform vec3 uLight;     // 1 for additive light; the scene's light for particles that are lit
uniform float uSquare;   // 1 for chips
layout(location = 0) out vec4 fragColor;
void main() {
    float r = mix(length(vCorner), max(abs(vCorner.x), abs(vCorner.y)), uSquare);
    float soft = 1.0 - smoothstep(mix(0.35, 0.8, uSquare), 1.0, r);
    if (soft <= 0.0) discard;
    fragColor = vec4(vColor.rgb * uLight, vColor.a) * soft;
}
)";

const char* const kScreenVertex = R"(
precision highp float;
out vec2 vUv;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 1.0, 1.0);
}
)";

const char* const kScreenCopyFragment = R"(
precision highp float;
uniform sampler2D uPicture;
layout(location = 0) out vec4 fragColor;
void main() {
    fragColor = texelFetch(uPicture, ivec2(gl_FragCoord.xy), 0);
}
)";

}  // namespace engine::gl
