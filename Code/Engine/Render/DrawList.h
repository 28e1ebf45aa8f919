#pragma once
// What a frame draws: batches of textured, coloured triangles in screen pixels, each with a
// texture (0 = plain colour) and a clip rectangle. The UI and the world both emit into it;
// a backend only has to draw triangles. Reused from frame to frame without reallocating.
#include <cstdint>
#include <vector>

#include "Engine/Core/Math.h"

namespace Engine::Render {

using TextureId = uint32_t;
constexpr TextureId NoTexture = 0;

struct Vertex {
    Core::Vec2 position;  // screen pixels, origin top-left, y down
    Core::Vec2 uv;        // 0..1 across the texture
    Core::Color color;    // multiplies the texture (or is the colour when there is none)
};

struct ClipRect {
    float x = 0, y = 0, width = -1, height = -1;  // a negative size means no clipping
    bool Enabled() const { return width >= 0 && height >= 0; }
    bool operator==(const ClipRect&) const = default;
};

struct DrawBatch {
    TextureId texture = NoTexture;
    ClipRect clip;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

class DrawList {
public:
    void Clear();
    // Starts a batch when the texture or clip changes, else extends the current one.
    void SetState(TextureId texture, const ClipRect& clip);
    uint32_t AddVertex(const Vertex& v);
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    // A quad from four corners (clockwise from top-left) with the texture's full area.
    void AddQuad(Core::Vec2 tl, Core::Vec2 tr, Core::Vec2 br, Core::Vec2 bl, Core::Color color,
                 Core::Vec2 uv0 = {0, 0}, Core::Vec2 uv1 = {1, 1});
    void AddRect(float x, float y, float w, float h, Core::Color color) {
        AddQuad({x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}, color);
    }

    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<uint32_t>& Indices() const { return indices; }
    const std::vector<DrawBatch>& Batches() const { return batches; }
    size_t TriangleCount() const { return indices.size() / 3; }

private:
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<DrawBatch> batches;
    TextureId currentTexture = NoTexture;
    ClipRect currentClip;
};

}  // namespace Engine::Render
