/*
 * Collects vertices and indices, and splits the indices into batches that each share one texture
 * and clip rectangle. SetState decides which batch the triangles added after it belong to.
 */
#include "Engine/Render/DrawList.h"

namespace Engine::Render {

void DrawList::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
    currentTexture = NoTexture;
    currentClip = {};
}

void DrawList::SetState(TextureId texture, const ClipRect& clip) {
    // The test for no batches makes the first call open one even when its state equals the cleared
    // one.
    if (!batches.empty() && texture == currentTexture && clip == currentClip) return;
    currentTexture = texture;
    currentClip = clip;
    // A batch without triangles is reused, so changing state several times in a row leaves no
    // empty batches.
    if (!batches.empty() && batches.back().indexCount == 0) {
        batches.back().texture = texture;
        batches.back().clip = clip;
        return;
    }
    batches.push_back({texture, clip, static_cast<uint32_t>(indices.size()), 0});
}

uint32_t DrawList::AddVertex(const Vertex& v) {
    vertices.push_back(v);
    return static_cast<uint32_t>(vertices.size() - 1);
}

void DrawList::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    // Triangles added before any SetState still get a batch, with the current state.
    if (batches.empty()) batches.push_back({currentTexture, currentClip, 0, 0});
    indices.push_back(a);
    indices.push_back(b);
    indices.push_back(c);
    batches.back().indexCount += 3;
}

void DrawList::AddQuad(Core::Vec2 tl, Core::Vec2 tr, Core::Vec2 br, Core::Vec2 bl, Core::Color color, Core::Vec2 uv0,
                       Core::Vec2 uv1) {
    const uint32_t a = AddVertex({tl, {uv0.x, uv0.y}, color});
    const uint32_t b = AddVertex({tr, {uv1.x, uv0.y}, color});
    const uint32_t c = AddVertex({br, {uv1.x, uv1.y}, color});
    const uint32_t d = AddVertex({bl, {uv0.x, uv1.y}, color});
    // Both triangles share the corners a and c, so four vertices serve six indices.
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

}  // namespace Engine::Render
