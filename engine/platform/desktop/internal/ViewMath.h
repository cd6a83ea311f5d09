#pragma once
// Private to engine/platform/desktop: the matrices of the 3-D pass. The engine looks along +z
// with y up (left-handed); OpenGL's eye looks along -z, so the view mirrors z, and front faces
// (counter-clockwise about their normals in the engine's numbers) show clockwise on screen.
#include <glm/glm.hpp>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine::gl {

inline glm::vec3 ToGlm(Vector3 v) {
    return {v.x, v.y, v.z};
}

struct CameraView {
    glm::mat4 view{1};
    glm::mat4 projection{1};
    glm::mat4 viewProjection{1};
    glm::vec3 position{0};
    glm::vec3 forward{0, 0, 1};
    glm::vec3 right{1, 0, 0};
    glm::vec3 up{0, 1, 0};
};

CameraView MakeCameraView(Vector3 position, Quaternion rotation, float fovDegrees, float aspect,
                          float nearPlane, float farPlane);

// An orthographic view along the light that covers a sphere of `radius` around `center`. It
// stands still while the centre moves within a step of an eighth of the radius (the radius is
// taken in whole steps too), then jumps by whole steps, which are whole shadow-map texels: the
// shadows never crawl, and the map needs drawing again only where something that casts moved.
glm::mat4 MakeLightViewProjection(glm::vec3 lightDirection, glm::vec3 center, float radius, int mapSize);

// The model matrix of a pose: translation, then rotation, then scale.
glm::mat4 ModelMatrix(Vector3 position, Quaternion rotation, Vector3 scale);

// The six planes of a view-projection; spheres wholly outside any of them are not drawn.
class Frustum {
public:
    explicit Frustum(const glm::mat4& viewProjection);
    bool Overlaps(glm::vec3 center, float radius) const;

private:
    glm::vec4 planes_[6];
};

}  // namespace engine::gl
