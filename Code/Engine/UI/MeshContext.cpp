#include "Engine/UI/MeshContext.h"

#include <algorithm>
#include <cmath>

#include "Engine/Render/Sprite.h"
#include "Engine/UI/UiContext.h"

namespace Engine::UI {

namespace {
constexpr int kCornerSegments = 6;

// The outline of a rounded rectangle, clockwise from the top-left corner's start.
void Outline(const Rect& r, const float radius[4], std::vector<Core::Vec2>& out) {
    const float maxR = std::min(r.width, r.height) * 0.5f;
    const Core::Vec2 centres[4] = {{r.x, r.y}, {r.XMax(), r.y}, {r.XMax(), r.YMax()}, {r.x, r.YMax()}};
    const float dirX[4] = {1, -1, -1, 1}, dirY[4] = {1, 1, -1, -1};
    for (int c = 0; c < 4; ++c) {
        const float rad = std::clamp(radius[c], 0.0f, maxR);
        const Core::Vec2 centre{centres[c].x + dirX[c] * rad, centres[c].y + dirY[c] * rad};
        if (rad <= 0) {
            out.push_back(centres[c]);
            continue;
        }
        // Corner c sweeps from 180° + 90°·c to 270° + 90°·c (y down).
        const float start = (180.0f + 90.0f * static_cast<float>(c)) * Core::Deg2Rad;
        for (int i = 0; i <= kCornerSegments; ++i) {
            const float a = start + (90.0f * Core::Deg2Rad) * static_cast<float>(i) / kCornerSegments;
            out.push_back({centre.x + std::cos(a) * rad, centre.y + std::sin(a) * rad});
        }
    }
}

// The rounded shapes' outlines, vertices and indices before they join the geometry, kept from call
// to call (and emptied at each): a shape rebuilt every frame, as a progress fill whose width moves,
// allocates nothing once they have grown.
struct ShapeScratch {
    std::vector<Core::Vec2> outer, inner;
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
};
ShapeScratch& Scratch() {
    thread_local ShapeScratch scratch;
    scratch.outer.clear();
    scratch.inner.clear();
    scratch.vertices.clear();
    scratch.indices.clear();
    return scratch;
}
}  // namespace

MeshPart& MeshContext::PartFor(Render::TextureId texture) {
    if (geometry.parts.empty() || geometry.parts.back().texture != texture)
        geometry.parts.push_back({texture, static_cast<uint32_t>(geometry.indices.size()), 0});
    return geometry.parts.back();
}

namespace {
// Whole triangles only; an index beyond the vertices is clamped to the last one, so a custom
// element's bad mesh draws wrong but never reads outside its vertices.
template <class Index>
void AppendMesh(ElementGeometry& geometry, MeshPart& part, std::span<const MeshVertex> vertices,
                std::span<const Index> indices) {
    const uint32_t base = static_cast<uint32_t>(geometry.vertices.size());
    geometry.vertices.insert(geometry.vertices.end(), vertices.begin(), vertices.end());
    const size_t n = indices.size() - indices.size() % 3;
    for (size_t i = 0; i < n; ++i)
        geometry.indices.push_back(base + std::min<uint32_t>(indices[i], static_cast<uint32_t>(vertices.size() - 1)));
    part.indexCount += static_cast<uint32_t>(n);
}
}  // namespace

void MeshContext::AddMesh(std::span<const MeshVertex> vertices, std::span<const uint16_t> indices,
                          Render::TextureId texture) {
    if (!vertices.empty()) AppendMesh(geometry, PartFor(texture), vertices, indices);
}

void MeshContext::AddMesh(std::span<const MeshVertex> vertices, std::span<const uint32_t> indices,
                          Render::TextureId texture) {
    if (!vertices.empty()) AppendMesh(geometry, PartFor(texture), vertices, indices);
}

void MeshContext::AddQuad(const Rect& r, Core::Color color, Render::TextureId texture, Core::Vec2 uv0, Core::Vec2 uv1) {
    const MeshVertex v[4] = {{{r.x, r.y}, {uv0.x, uv0.y}, color},
                             {{r.XMax(), r.y}, {uv1.x, uv0.y}, color},
                             {{r.XMax(), r.YMax()}, {uv1.x, uv1.y}, color},
                             {{r.x, r.YMax()}, {uv0.x, uv1.y}, color}};
    static constexpr uint32_t idx[6] = {0, 1, 2, 0, 2, 3};
    AddMesh(std::span<const MeshVertex>(v), std::span<const uint32_t>(idx), texture);
}

void MeshContext::AddRoundedRect(const Rect& r, const float radius[4], Core::Color color) {
    if (r.width <= 0 || r.height <= 0) return;
    if (radius[0] <= 0 && radius[1] <= 0 && radius[2] <= 0 && radius[3] <= 0) {
        AddQuad(r, color);
        return;
    }
    ShapeScratch& scratch = Scratch();
    auto& outline = scratch.outer;
    Outline(r, radius, outline);
    auto& v = scratch.vertices;
    v.push_back({r.Center(), {0, 0}, color});
    for (const auto& p : outline) v.push_back({p, {0, 0}, color});
    auto& idx = scratch.indices;
    const uint32_t n = static_cast<uint32_t>(outline.size());
    for (uint32_t i = 0; i < n; ++i) {
        idx.push_back(0);
        idx.push_back(1 + i);
        idx.push_back(1 + (i + 1) % n);
    }
    AddMesh(std::span<const MeshVertex>(v), std::span<const uint32_t>(idx));
}

void MeshContext::AddRoundedBorder(const Rect& r, const float radius[4], const float width[4], Core::Color color) {
    // Side widths: top, right, bottom, left. The inner corner radius shrinks by the wider side.
    const Rect inner{r.x + width[3], r.y + width[0], r.width - width[1] - width[3], r.height - width[0] - width[2]};
    if (inner.width <= 0 || inner.height <= 0) {
        AddRoundedRect(r, radius, color);
        return;
    }
    const float innerR[4] = {std::max(0.0f, radius[0] - std::max(width[3], width[0])),
                             std::max(0.0f, radius[1] - std::max(width[0], width[1])),
                             std::max(0.0f, radius[2] - std::max(width[1], width[2])),
                             std::max(0.0f, radius[3] - std::max(width[2], width[3]))};
    // Both outlines get the same number of points when every corner is rounded on both; force
    // that by giving a square corner a tiny radius.
    float outerFix[4], innerFix[4];
    for (int i = 0; i < 4; ++i) {
        outerFix[i] = std::max(radius[i], 0.001f);
        innerFix[i] = std::max(innerR[i], 0.001f);
    }
    ShapeScratch& scratch = Scratch();
    auto& o = scratch.outer;
    auto& in = scratch.inner;
    Outline(r, outerFix, o);
    Outline(inner, innerFix, in);
    if (o.size() != in.size()) return;
    auto& v = scratch.vertices;
    for (size_t i = 0; i < o.size(); ++i) {
        v.push_back({o[i], {0, 0}, color});
        v.push_back({in[i], {0, 0}, color});
    }
    auto& idx = scratch.indices;
    const uint32_t n = static_cast<uint32_t>(o.size());
    for (uint32_t i = 0; i < n; ++i) {
        const uint32_t a = 2 * i, b = 2 * i + 1, c = 2 * ((i + 1) % n), d = 2 * ((i + 1) % n) + 1;
        idx.insert(idx.end(), {a, c, b, b, c, d});
    }
    AddMesh(std::span<const MeshVertex>(v), std::span<const uint32_t>(idx));
}

void MeshContext::AddPicture(const Render::Sprite* sprite, const Rect& r, ScaleMode mode, Core::Color tint) {
    if (!sprite || !context || !context->Pictures() || r.width <= 0 || r.height <= 0) return;
    Render::TextureCache& cache = *context->Pictures();
    // The picture's own size gives its aspect; an SVG is then rendered at the size it covers on
    // the screen, so it stays sharp.
    const Render::TextureInfo natural = cache.Get(sprite, 0, 0);
    if (natural.id == Render::NoTexture || natural.width <= 0 || natural.height <= 0) return;
    const float imageAspect = static_cast<float>(natural.width) / static_cast<float>(natural.height);
    const float boxAspect = r.width / r.height;
    Rect dst = r;
    Core::Vec2 uv0{0, 0}, uv1{1, 1};
    if (mode == ScaleMode::ScaleToFit) {
        if (imageAspect > boxAspect) {
            dst.height = r.width / imageAspect;
            dst.y = r.y + (r.height - dst.height) * 0.5f;
        } else {
            dst.width = r.height * imageAspect;
            dst.x = r.x + (r.width - dst.width) * 0.5f;
        }
    } else if (mode == ScaleMode::ScaleAndCrop) {
        if (imageAspect > boxAspect) {
            const float keep = boxAspect / imageAspect;
            uv0.x = (1 - keep) * 0.5f;
            uv1.x = 1 - uv0.x;
        } else {
            const float keep = imageAspect / boxAspect;
            uv0.y = (1 - keep) * 0.5f;
            uv1.y = 1 - uv0.y;
        }
    }
    Render::TextureInfo tex = natural;
    const std::string& path = sprite->Path();
    if (path.size() > 4 && path.compare(path.size() - 4, 4, ".svg") == 0) {
        const int sw = std::max(1, static_cast<int>(std::lround(dst.width / (uv1.x - uv0.x) * pixelScale)));
        const int sh = std::max(1, static_cast<int>(std::lround(dst.height / (uv1.y - uv0.y) * pixelScale)));
        const Render::TextureInfo sized = cache.Get(sprite, sw, sh);
        if (sized.id != Render::NoTexture) tex = sized;
    }
    AddQuad(dst, tint, tex.id, uv0, uv1);
}

}  // namespace Engine::UI
