/*
 * Builds a frame's matrices and tests spheres against them. A camera pose becomes a
 * view-projection, a light direction with a sphere becomes an orthographic shadow view, and a
 * Frustum made from either matrix tells whether a sphere may be inside. The functions share no
 * state.
 */
#include "engine/platform/desktop/internal/ViewMath.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace engine::gl {

namespace {
glm::quat ToGlm(Quaternion q) {
    return {q.w, q.x, q.y, q.z};
}
}  // namespace

CameraView MakeCameraView(Vector3 position, Quaternion rotation, float fovDegrees, float aspect,
                          float nearPlane, float farPlane) {
    CameraView v;
    // The columns of the turn are right, up and forward in the world; unit length is what lets the
    // transpose below stand in for the inverse.
    glm::mat3 turn = glm::mat3_cast(ToGlm(rotation.normalized()));
    v.position = ToGlm(position);
    v.right = turn[0];
    v.up = turn[1];
    v.forward = turn[2];
    glm::mat4 toCamera = glm::mat4(glm::transpose(turn)) * glm::translate(glm::mat4(1), -v.position);
    v.view = glm::scale(glm::mat4(1), glm::vec3(1, 1, -1)) * toCamera;
    v.projection = glm::perspective(glm::radians(fovDegrees), aspect, nearPlane, farPlane);
    v.viewProjection = v.projection * v.view;
    return v;
}

glm::mat4 MakeLightViewProjection(glm::vec3 lightDirection, glm::vec3 center, float radius, int mapSize) {
    constexpr float kRadiusStep = 4, kStepsPerRadius = 8;
    glm::vec3 d = glm::normalize(lightDirection);
    // lookAt crosses up with the direction, which breaks down when the two are nearly parallel.
    glm::vec3 up = std::abs(d.y) > 0.99f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    // The centre may stand up to half a step off in two directions: the view is made that much
    // wider, so the sphere asked for is always inside it.
    float steady = std::ceil(radius / kRadiusStep) * kRadiusStep;
    // Radius 26 rounds up to 28 and widens to about 30.7; on a 1536 map a step is then 96 texels,
    // about 3.84. The centre stands off by at most 2.72 sideways, and 28 + 2.72 still fits.
    steady *= 1 / (1 - 0.5f * std::sqrt(2.0f) / kStepsPerRadius);
    // Whole texels: a step of the centre moves the picture of what stands still by whole texels.
    float texel = 2 * steady / static_cast<float>(mapSize);
    float step = std::max(texel, std::round(steady / kStepsPerRadius / texel) * texel);
    glm::mat3 axes = glm::transpose(glm::mat3(glm::lookAt(glm::vec3(0), d, up)));
    glm::vec3 along = glm::transpose(axes) * center;
    glm::vec3 snapped = axes * (glm::round(along / step) * step);
    glm::mat4 view = glm::lookAt(snapped - d * steady * 2.0f, snapped, up);
    glm::mat4 projection = glm::ortho(-steady, steady, -steady, steady, 0.0f, steady * 4.0f);
    return projection * view;
}

glm::mat4 ModelMatrix(Vector3 position, Quaternion rotation, Vector3 scale) {
    glm::mat4 m = glm::mat4_cast(ToGlm(rotation));
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = glm::vec4(position.x, position.y, position.z, 1);
    return m;
}

Frustum::Frustum(const glm::mat4& m) {
    glm::mat4 t = glm::transpose(m);
    planes_[0] = t[3] + t[0];
    planes_[1] = t[3] - t[0];
    planes_[2] = t[3] + t[1];
    planes_[3] = t[3] - t[1];
    planes_[4] = t[3] + t[2];
    planes_[5] = t[3] - t[2];
    // Unit normals make the sum in Overlaps a distance in world units, comparable with a radius.
    for (glm::vec4& p : planes_) p /= glm::length(glm::vec3(p));
}

bool Frustum::Overlaps(glm::vec3 center, float radius) const {
    for (const glm::vec4& p : planes_)
        if (glm::dot(glm::vec3(p), center) + p.w < -radius) return false;
    return true;
}

}  // namespace engine::gl
