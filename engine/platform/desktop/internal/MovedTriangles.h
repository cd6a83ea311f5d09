#pragma once
// Private to engine/platform/desktop: where on screen an interface command changed when its
// triangles kept their order but some moved (a pulsing button, a growing fill). A moved triangle
// changes the pixels its edges swept over, no more; and an edge between two triangles of one
// flat colour shows nowhere, so a growing rounded rectangle costs the rim it grew by and not the
// whole rectangle again.
#include <imgui.h>

#include <vector>

namespace engine::gl {

class UiBoxes;

// Adds boxes round what `cmd` changed from `was` to `is` (the vertices of one draw list, before
// and now, over the same `indices`). False when an index reaches past the vertices.
bool AddMovedTriangles(const ImDrawCmd& cmd, const std::vector<ImDrawIdx>& indices,
                       const std::vector<ImDrawVert>& was, const ImVector<ImDrawVert>& is, UiBoxes& boxes);

}  // namespace engine::gl
