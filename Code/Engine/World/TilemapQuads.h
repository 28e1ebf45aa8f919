#pragma once
// What a tile map draws, worked out once and kept until the map, its grid, the sort axis or
// the texture cache changes: one quad per tile whose picture loads, in draw order.
//
// Placement: the tile's picture, at its pixel size over the tile's pixelsPerUnit, has its
// pivot on the bottom corner of the cell's diamond (the grid's isometric layout, the cell's z
// included); the cell's transform is applied about the cell's centre, so a mirrored tile stays
// on its cell and a translation moves it. The cell's colour tints it.
//
// Order: back to front for the sort axis: depth (the anchor, the cell's centre moved by the
// transform, along the axis) descending; at equal depth the cell further up the screen first;
// then the larger z, then the larger x and y, so the order never depends on how the cells are
// stored.
#include <cstdint>
#include <span>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Render/WorldQuadSource.h"
#include "Engine/World/IsometricLayout.h"

namespace Engine::Render {
class TextureCache;
}

namespace Engine::World {

class Tilemap;

class TilemapQuads {
public:
    // The quads of the map, rebuilt first when anything they depend on changed.
    std::span<const Render::WorldQuad> Get(const Tilemap& map, Render::TextureCache& textures, Core::Vec3 sortAxis);

private:
    struct Key {
        uint64_t revision = 0;
        const Render::TextureCache* textures = nullptr;
        Core::Vec3 sortAxis{};
        Core::Vec3 origin{};
        Core::Vec3 cellSize{};
        bool operator==(const Key&) const = default;
    };
    struct Sorted {
        Render::WorldQuad quad;
        Core::Vec3Int cell;
    };
    void Build(const Tilemap& map, Render::TextureCache& textures, const IsometricLayout& layout);

    Key key;
    bool built = false;
    std::vector<Sorted> sorted;
    std::vector<Render::WorldQuad> quads;
};

}  // namespace Engine::World
