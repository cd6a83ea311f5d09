/*
 * Builds each named mesh from scratch through a Builder, which gathers vertices and indices and
 * measures the bounding radius at the end. Flat faces get vertices of their own so that their
 * edges stay sharp, while curved surfaces carry normals that point away from the centre or axis so
 * that they shade smoothly. MeshEdges works on any finished mesh and goes by positions and
 * triangle winding alone, so a shape wound the wrong way would yield inward normals there.
 */
#include "engine/platform/desktop/MeshShapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <map>
#include <utility>

namespace engine {

namespace {

constexpr float kPi = 3.14159265f;

class Builder {
public:
    // A flat polygon of 3 or 4 corners given counter-clockwise about `normal`.
    void Face(std::initializer_list<Vector3> corners, Vector3 normal) {
        auto base = static_cast<std::uint32_t>(mesh_.vertices.size());
        for (Vector3 c : corners) mesh_.vertices.push_back({c, normal});
        // A fan from the first corner: four corners give the triangles 0-1-2 and 0-2-3. This holds
        // for convex polygons.
        for (std::uint32_t i = 1; i + 1 < corners.size(); ++i) Triangle(base, base + i, base + i + 1);
    }
    std::uint32_t Vertex(Vector3 p, Vector3 n) {
        mesh_.vertices.push_back({p, n});
        return static_cast<std::uint32_t>(mesh_.vertices.size() - 1);
    }
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
    }
    MeshData Done() {
        // The farthest vertex from the origin sets the radius, about 0.866 for the box. The mesh
        // is then moved out, so a Builder is spent after Done.
        for (const MeshVertex& v : mesh_.vertices)
            mesh_.boundingRadius = std::max(mesh_.boundingRadius, v.position.magnitude());
        return std::move(mesh_);
    }

private:
    MeshData mesh_;
};

MeshData Box() {
    Builder b;
    const float h = 0.5f;
    b.Face({{h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h}}, {1, 0, 0});
    b.Face({{-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-h, -h, -h}}, {-1, 0, 0});
    b.Face({{-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h}}, {0, 1, 0});
    b.Face({{-h, -h, h}, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}}, {0, -1, 0});
    b.Face({{h, -h, h}, {h, h, h}, {-h, h, h}, {-h, -h, h}}, {0, 0, 1});
    b.Face({{-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h}}, {0, 0, -1});
    return b.Done();
}

MeshData Ramp() {
    Builder b;
    const float h = 0.5f;
    // The slope drops one unit over one unit of x, so its normal is about (0.707, 0.707, 0). It
    // meets the bottom face at x = 0.5, which is why there is no face towards +x.
    const Vector3 slope = Vector3{1, 1, 0}.normalized();
    b.Face({{-h, h, -h}, {-h, h, h}, {h, -h, h}, {h, -h, -h}}, slope);
    b.Face({{-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-h, -h, -h}}, {-1, 0, 0});
    b.Face({{-h, -h, h}, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}}, {0, -1, 0});
    b.Face({{-h, -h, h}, {h, -h, h}, {-h, h, h}}, {0, 0, 1});
    b.Face({{-h, -h, -h}, {-h, h, -h}, {h, -h, -h}}, {0, 0, -1});
    return b.Done();
}

MeshData Plane() {
    Builder b;
    const float h = 0.5f;
    // The only face looks up, so the mesh is open and has no underside.
    b.Face({{-h, 0, -h}, {-h, 0, h}, {h, 0, h}, {h, 0, -h}}, {0, 1, 0});
    return b.Done();
}

// A flat dart pointing along +x, notched at the back so that a row of them reads as chevrons even
// seen at a grazing angle (the aim guide): the top, the bottom and the four sides of a prism one
// unit thick before scaling.
MeshData Arrow() {
    Builder b;
    const float h = 0.5f;
    // Counter-clockwise from above: the tip, a back corner, the notch, the other back corner.
    const Vector3 outline[] = {{0.5f, 0, 0}, {-0.5f, 0, -0.5f}, {-0.1f, 0, 0}, {-0.5f, 0, 0.5f}};
    const Vector3 up{0, h, 0};
    // Both halves share the line from the tip to the notch. The other diagonal, between the back
    // corners, runs outside the notched outline and would fill the notch. The bottom repeats the
    // split in reverse order so that it faces down.
    b.Face({outline[0] + up, outline[1] + up, outline[2] + up}, {0, 1, 0});
    b.Face({outline[0] + up, outline[2] + up, outline[3] + up}, {0, 1, 0});
    b.Face({outline[2] - up, outline[1] - up, outline[0] - up}, {0, -1, 0});
    b.Face({outline[3] - up, outline[2] - up, outline[0] - up}, {0, -1, 0});
    for (std::size_t i = 0; i < std::size(outline); ++i) {
        Vector3 p = outline[i], q = outline[(i + 1) % std::size(outline)];
        // The outline's order makes this cross product point outwards. The first side runs (-1, 0,
        // -0.5) from tip to back corner and gets about (0.447, 0, -0.894). Reversing the outline
        // would turn all the sides inwards.
        Vector3 outward = Vector3::Cross(q - p, {0, 1, 0}).normalized();
        b.Face({p - up, q - up, q + up, p + up}, outward);
    }
    return b.Done();
}

MeshData Sphere() {
    constexpr int kRings = 20, kSegments = 40;
    Builder b;
    std::vector<std::uint32_t> grid;
    for (int r = 0; r <= kRings; ++r) {
        float theta = kPi * static_cast<float>(r) / kRings;
        // The last column repeats the first at a full turn, so each ring has 41 vertices and the
        // grid 21 x 41 = 861. No wrap-around is then needed when indexing.
        for (int s = 0; s <= kSegments; ++s) {
            float phi = 2 * kPi * static_cast<float>(s) / kSegments;
            Vector3 n{std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
            grid.push_back(b.Vertex(n * 0.5f, n));
        }
    }
    auto at = [&](int r, int s) { return grid[static_cast<std::size_t>(r * (kSegments + 1) + s)]; };
    for (int r = 0; r < kRings; ++r)
        for (int s = 0; s < kSegments; ++s) {
            // The rings at the poles shrink to a point: one triangle per quad there.
            if (r > 0) b.Triangle(at(r, s), at(r, s + 1), at(r + 1, s));
            // This triangle has two corners on the lower ring, so it is the one left out at the
            // bottom pole, as the one above is at the top. That leaves 1600 - 80 = 1520 triangles.
            if (r + 1 < kRings) b.Triangle(at(r, s + 1), at(r + 1, s + 1), at(r + 1, s));
        }
    return b.Done();
}

MeshData Cylinder() {
    constexpr int kSegments = 40;
    Builder b;
    const float h = 0.5f, radius = 0.5f;
    auto rim = [&](int s) {
        float phi = 2 * kPi * static_cast<float>(s) / kSegments;
        // A unit vector from the axis: it serves as the side's normal and, times the radius, as
        // the position.
        return Vector3{std::cos(phi), 0, std::sin(phi)};
    };
    for (int s = 0; s < kSegments; ++s) {
        Vector3 a = rim(s), c = rim(s + 1);
        std::uint32_t a0 = b.Vertex(a * radius + Vector3{0, -h, 0}, a),
                      a1 = b.Vertex(a * radius + Vector3{0, h, 0}, a);
        std::uint32_t c0 = b.Vertex(c * radius + Vector3{0, -h, 0}, c),
                      c1 = b.Vertex(c * radius + Vector3{0, h, 0}, c);
        b.Triangle(a0, a1, c0);
        b.Triangle(a1, c1, c0);
        // The caps use new vertices with flat normals; sharing those of the side would round off
        // the shading at the rim.
        b.Face({{0, h, 0}, c * radius + Vector3{0, h, 0}, a * radius + Vector3{0, h, 0}}, {0, 1, 0});
        b.Face({{0, -h, 0}, a * radius + Vector3{0, -h, 0}, c * radius + Vector3{0, -h, 0}}, {0, -1, 0});
    }
    return b.Done();
}

}  // namespace

std::vector<MeshEdge> MeshEdges(const MeshData& mesh) {
    // Corners are matched by position (a box's corner is three vertices, one per face), rounded
    // well below any mesh's detail.
    auto key = [](Vector3 p) {
        // The step is 1/65536, about 0.000015, which also joins the sphere's first and last
        // columns despite the rounding error in sine and cosine.
        auto q = [](float v) { return static_cast<long long>(std::lround(v * 65536.0f)); };
        return std::array<long long, 3>{q(p.x), q(p.y), q(p.z)};
    };
    std::map<std::pair<std::array<long long, 3>, std::array<long long, 3>>, std::size_t> found;
    std::vector<MeshEdge> edges;
    std::vector<int> sides;
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const Vector3 p[3] = {mesh.vertices[mesh.indices[t]].position,
                              mesh.vertices[mesh.indices[t + 1]].position,
                              mesh.vertices[mesh.indices[t + 2]].position};
        // The normal comes from the triangle itself, not from the vertices, so smoothly shaded
        // meshes still report their real facets.
        Vector3 face = Vector3::Cross(p[1] - p[0], p[2] - p[0]);
        if (face.magnitude() < 1e-9f) continue;  // the points of the sphere's poles
        face = face.normalized();
        for (int e = 0; e < 3; ++e) {
            Vector3 a = p[e], b = p[(e + 1) % 3];
            auto ka = key(a), kb = key(b);
            // Neighbouring triangles run along a shared edge in opposite directions. Ordering its
            // ends gives both the same key.
            if (kb < ka) {
                std::swap(ka, kb);
                std::swap(a, b);
            }
            auto [at, added] = found.emplace(std::make_pair(ka, kb), edges.size());
            if (added) {
                // The edge is taken as open until a second triangle turns up and replaces the
                // reversed normal; a third or later one changes nothing. The plane gives five
                // edges: its diagonal ends with (0, 1, 0) twice, and its four borders keep (0, 1,
                // 0) and (0, -1, 0).
                edges.push_back({a, b, face, face * -1.0f});
                sides.push_back(1);
            } else if (sides[at->second]++ == 1) {
                edges[at->second].normal2 = face;
            }
        }
    }
    return edges;
}

const std::vector<std::string>& MeshNames() {
    // Built on the first call and kept, so the reference stays valid. The names must match those
    // tested in MakeMesh.
    static const std::vector<std::string> kNames{"box", "sphere", "ramp", "cylinder", "plane", "arrow"};
    return kNames;
}

std::optional<MeshData> MakeMesh(const std::string& name) {
    if (name == "box") return Box();
    if (name == "sphere") return Sphere();
    if (name == "ramp") return Ramp();
    if (name == "cylinder") return Cylinder();
    if (name == "plane") return Plane();
    if (name == "arrow") return Arrow();
    return std::nullopt;
}

}  // namespace engine
