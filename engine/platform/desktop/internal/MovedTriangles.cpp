#include "engine/platform/desktop/internal/MovedTriangles.h"

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <initializer_list>
#include <unordered_map>

#include "engine/platform/desktop/internal/UiBoxes.h"

namespace engine::gl {

namespace {

bool SamePosition(const ImDrawVert& a, const ImDrawVert& b) {
    return a.pos.x == b.pos.x && a.pos.y == b.pos.y;
}

bool SameLook(const ImDrawVert& a, const ImDrawVert& b) {
    return a.uv.x == b.uv.x && a.uv.y == b.uv.y && a.col == b.col;
}

std::uint64_t EdgeKey(unsigned a, unsigned b) {
    return static_cast<std::uint64_t>(std::min(a, b)) << 32 | std::max(a, b);
}

// How the triangles that share an edge colour it.
struct EdgeUse {
    int triangles = 0;
    bool flat = true;  // every one of them is flat, in the same colour
    const ImDrawVert* look = nullptr;
};

}  // namespace

bool AddMovedTriangles(const ImDrawCmd& cmd, const std::vector<ImDrawIdx>& indices,
                       const std::vector<ImDrawVert>& was, const ImVector<ImDrawVert>& is, UiBoxes& boxes) {
    const std::size_t end = std::min<std::size_t>(cmd.IdxOffset + cmd.ElemCount, indices.size());
    const auto vertex = [&](std::size_t t, int c) {
        return cmd.VtxOffset + indices[t + static_cast<std::size_t>(c)];
    };
    for (std::size_t t = cmd.IdxOffset; t + 2 < end; t += 3)
        for (int c = 0; c < 3; ++c)
            if (vertex(t, c) >= was.size() || vertex(t, c) >= static_cast<std::size_t>(is.Size)) return false;
    const auto now = [&](unsigned v) -> const ImDrawVert& { return is[static_cast<int>(v)]; };
    // Flat: one colour all over, the same then and now.
    const auto flat = [&](std::size_t t) {
        const ImDrawVert& first = now(vertex(t, 0));
        for (int c = 0; c < 3; ++c)
            if (!SameLook(now(vertex(t, c)), first) || !SameLook(was[vertex(t, c)], first)) return false;
        return true;
    };
    const auto add = [&](std::initializer_list<unsigned> at) {
        ImVec2 lo{FLT_MAX, FLT_MAX}, hi{-FLT_MAX, -FLT_MAX};
        for (unsigned v : at)
            for (ImVec2 p : {was[v].pos, now(v).pos}) {
                lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
                hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
            }
        boxes.Add(lo, hi);
    };
    // A flat triangle that moved changes only what its edges swept over; any other that changed
    // (a glyph, a shaded fringe, a new colour) changes all it covered, then and now.
    std::unordered_map<std::uint64_t, EdgeUse> swept;
    std::vector<std::size_t> changed;
    for (std::size_t t = cmd.IdxOffset; t + 2 < end; t += 3) {
        bool moved = false;
        for (int c = 0; c < 3; ++c) {
            const unsigned v = vertex(t, c);
            moved = moved || !SamePosition(was[v], now(v)) || !SameLook(was[v], now(v));
        }
        if (!moved) continue;
        changed.push_back(t);
        if (!flat(t)) {
            add({vertex(t, 0), vertex(t, 1), vertex(t, 2)});
            continue;
        }
        for (int c = 0; c < 3; ++c) swept[EdgeKey(vertex(t, c), vertex(t, (c + 1) % 3))];
    }
    // Only the changed triangles are asked who shares an edge: one that stood still holds its
    // edges where they were, and a box round an edge that did not move is a thin line.
    for (std::size_t t : changed) {
        const bool isFlat = flat(t);
        const ImDrawVert& look = now(vertex(t, 0));
        for (int c = 0; c < 3; ++c) {
            auto found = swept.find(EdgeKey(vertex(t, c), vertex(t, (c + 1) % 3)));
            if (found == swept.end()) continue;
            EdgeUse& use = found->second;
            ++use.triangles;
            if (!use.look) use.look = &look;
            use.flat = use.flat && isFlat && SameLook(*use.look, look);
        }
    }
    for (const auto& [key, use] : swept)
        // Inside one flat shape both sides look the same, wherever the edge went.
        if (use.triangles != 2 || !use.flat)
            add({static_cast<unsigned>(key >> 32), static_cast<unsigned>(key & 0xffffffffu)});
    return true;
}

}  // namespace engine::gl
