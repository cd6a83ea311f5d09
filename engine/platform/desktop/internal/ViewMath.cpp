#include "engine/platform/desktop/internal/ViewMath.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine::gl {

namespace {
glm::quat ToGlm(Quaternion q) {
    return {q.w, q.x, q.y, q.z};
}
}  // namespace

CameraView MakeCameraView(Vector3 position, Quaternion rotation, float fovDegrees, float aspect,
                          float nearPlane, float farPlane) {
    CameraView v;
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
    glm::vec3 d = glm::normalize(lightDirection);
    glm::vec3 up = std::abs(d.y) > 0.99f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    glm::mat4 view = glm::lookAt(center - d * radius * 2.0f, center, up);
    glm::mat4 projection = glm::ortho(-radius, radius, -radius, radius, 0.0f, radius * 4.0f);
    glm::mat4 viewProjection = projection * view;
    glm::vec4 origin = viewProjection * glm::vec4(center, 1);
    float texelsPerUnit = static_cast<float>(mapSize) / 2.0f;
    glm::vec2 snapped = glm::round(glm::vec2(origin) * texelsPerUnit) / texelsPerUnit;
    glm::mat4 shift = glm::translate(glm::mat4(1), glm::vec3(snapped - glm::vec2(origin), 0));
    return shift * viewProjection;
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
    for (glm::vec4& p : planes_) p /= glm::length(glm::vec3(p));
}

bool Frustum::Overlaps(glm::vec3 center, float radius) const {
    for (const glm::vec4& p : planes_)
        if (glm::dot(glm::vec3(p), center) + p.w < -radius) return false;
    return true;
}

}  // namespace engine::gl
