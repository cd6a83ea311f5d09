#pragma once
// The meshes the renderer knows by name, made in code, unit sized around the object's origin and
// sized by its scale: "box" (side 1), "sphere" (diameter 1), "cylinder" (diameter 1, height 1
// along y), "plane" (1 x 1 in x and z, facing +y) and "ramp" (a wedge on the box's bottom face
// whose top edge runs along z at x = -0.5, so its slope falls towards +x, as the track does) and
// "arrow" (a flat dart in x and z pointing along +x, notched at the back, one unit thick along y).
// Triangles wind counter-clockwise about their outward normal in the engine's axes.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

struct MeshVertex {
    Vector3 position;
    Vector3 normal;
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;  // three per triangle
    float boundingRadius = 0;            // around the origin, before scaling
};

// An edge of a mesh's surface with the outward normals of the two triangles that meet there (the
// one triangle's normal reversed as the second, on an edge of an open mesh such as the plane):
// the renderer finds from them where an edge is an outline or a fold, and smooths it there.
struct MeshEdge {
    Vector3 a, b;
    Vector3 normal1, normal2;
};

// Every edge of the mesh once, however many vertices its corners were made of.
std::vector<MeshEdge> MeshEdges(const MeshData& mesh);

// The mesh of that name; nothing for a name the renderer does not know.
std::optional<MeshData> MakeMesh(const std::string& name);
// The names MakeMesh knows, in the order the renderer keeps them.
const std::vector<std::string>& MeshNames();

}  // namespace engine
