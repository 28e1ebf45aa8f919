/*
 * Turns the tiles of a map into world-space quads and caches them behind a key of the inputs they
 * were built from. Get compares a fresh key with the stored one and runs Build only on a mismatch.
 * Build fills a scratch list, sorts it into draw order and copies out the quads. The returned span
 * points into that cache, so it must not be kept across a later Get, which may rebuild it.
 */
#include "Engine/World/TilemapQuads.h"

#include <algorithm>

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/TextureCache.h"
#include "Engine/World/Grid.h"
#include "Engine/World/Tilemap.h"

namespace Engine::World {

std::span<const Render::WorldQuad> TilemapQuads::Get(const Tilemap& map, Render::TextureCache& textures,
                                                     Core::Vec3 sortAxis) {
    // A layer outside a grid is laid out by the default layout at the world's origin.
    static const IsometricLayout defaultLayout;
    const Grid* grid = map.LayoutGrid();
    const IsometricLayout& layout = grid ? grid->Layout() : defaultLayout;
    const Key now{map.Revision(), &textures, sortAxis,
                  grid ? grid->Object().GetTransform().Position() : Core::Vec3{}, layout.cellSize};
    if (!built || !(now == key)) {
        // Build reads the origin and the sort axis from the stored key, so the key has to be
        // replaced before the call.
        key = now;
        Build(map, textures, layout);
        built = true;
    }
    return quads;
}

void TilemapQuads::Build(const Tilemap& map, Render::TextureCache& textures, const IsometricLayout& layout) {
    sorted.clear();
    const Core::Vec3 origin = key.origin;
    const float toBottomCorner = -0.5f * layout.cellSize.y;
    map.ForEachTile([&](Core::Vec3Int position, const Tilemap::Cell& cell) {
        Render::Sprite* sprite = cell.tile->GetSprite(map, position);
        if (!sprite) return;
        const Render::AtlasPicture& info = textures.Picture(sprite);
        if (info.texture == Render::NoTexture) return;
        const float ppu = cell.tile->PixelsPerUnit();
        const float w = static_cast<float>(info.width) / ppu;
        const float h = static_cast<float>(info.height) / ppu;
        const Core::Vec2 pivot = cell.tile->Pivot();
        // A 64x128 picture at 64 pixels per unit with pivot (0.5, 0) on a cell 0.5 high gives w 1,
        // h 2, x0 -0.5 and y0 -0.25: it spans -0.25 to 1.75 vertically around the cell's centre.
        const float x0 = -pivot.x * w, y0 = toBottomCorner - pivot.y * h;
        const Core::Vec3 centre = origin + layout.CellCenterLocal(position);
        const Core::Matrix4x4& m = cell.transform;
        Sorted s;
        s.cell = position;
        Render::WorldQuad& q = s.quad;
        q.texture = info.texture;
        q.uv0 = info.uv0;
        q.uv1 = info.uv1;
        q.color = cell.color;
        const Core::Vec3 local[4] = {{x0, y0 + h, 0}, {x0 + w, y0 + h, 0}, {x0 + w, y0, 0}, {x0, y0, 0}};
        for (int i = 0; i < 4; ++i) q.corners[i] = (centre + m.MultiplyPoint(local[i])).XY();
        // Starting from a real corner keeps the box tight, and scanning all four is needed because
        // a rotated or mirrored tile can have its extremes at any corner.
        q.min = q.max = q.corners[0];
        for (const Core::Vec2& c : q.corners) {
            q.min = {std::min(q.min.x, c.x), std::min(q.min.y, c.y)};
            q.max = {std::max(q.max.x, c.x), std::max(q.max.y, c.y)};
        }
        // Only the translation shifts the anchor; rotation and scale leave the order alone. With
        // sort axis (0, 1, 0), anchors at y 3 and y 1 get depths 3 and 1, so the upper tile is
        // drawn first.
        const Core::Vec3 anchor = centre + m.GetTranslation();
        q.depth = Core::Vec3::Dot(anchor, key.sortAxis);
        q.back = anchor.y;
        sorted.push_back(s);
    });
    // std::sort is not stable, so ties must be settled down to the cell coordinates for the order
    // to be repeatable.
    std::sort(sorted.begin(), sorted.end(), [](const Sorted& a, const Sorted& b) {
        if (a.quad.depth != b.quad.depth) return a.quad.depth > b.quad.depth;
        if (a.quad.back != b.quad.back) return a.quad.back > b.quad.back;
        if (a.cell.z != b.cell.z) return a.cell.z > b.cell.z;
        if (a.cell.x != b.cell.x) return a.cell.x > b.cell.x;
        return a.cell.y > b.cell.y;
    });
    quads.clear();
    for (const Sorted& s : sorted) quads.push_back(s.quad);
}

}  // namespace Engine::World
