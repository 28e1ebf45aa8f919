#pragma once
// A sparse tile-map layer on a child object of a Grid: per cell (x, y, z) a tile, a colour and
// a 4x4 transform. Cells without a tile hold nothing. Hiding a layer is hiding its object.
//
// While shown (active object, enabled component) a layer draws in the world pass: every tile's
// picture at its cell (TilemapQuads), among the sprites by the layer's sorting layer and order,
// so the academy's layers stack in the order their orders give.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <unordered_map>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Render/WorldQuadSource.h"
#include "Engine/World/Grid.h"
#include "Engine/World/Tile.h"
#include "Engine/World/TilemapQuads.h"

namespace Engine::World {

// One cell's content, as map states store and restore it.
struct TileChangeData {
    Core::Vec3Int position{};
    Tile* tile = nullptr;
    Core::Color color = Core::Color::White();
    Core::Matrix4x4 transform{};
};

class Tilemap : public Core::Component, public Render::WorldQuadSource {
public:
    template <class V>
    void Fields(V& v) {
        v("sortingLayer", sortingLayer)("sortingOrder", sortingOrder);
    }

    struct Cell {
        Tile* tile = nullptr;
        Core::Color color = Core::Color::White();
        Core::Matrix4x4 transform{};
    };

    bool HasTile(Core::Vec3Int position) const { return cells.find(position) != cells.end(); }
    // Null where the cell holds no tile.
    Tile* GetTile(Core::Vec3Int position) const;
    // White and the identity where the cell holds no tile.
    Core::Color GetColor(Core::Vec3Int position) const;
    Core::Matrix4x4 GetTransformMatrix(Core::Vec3Int position) const;

    // Puts a tile in the cell with the tile's own colour and no transform; a null tile clears it.
    void SetTile(Core::Vec3Int position, Tile* tile);
    // Puts a tile with a given colour and transform; a null tile clears the cell.
    void SetTile(const TileChangeData& change);
    // Only cells that hold a tile have a colour and a transform; elsewhere these do nothing.
    void SetColor(Core::Vec3Int position, Core::Color color);
    void SetTransformMatrix(Core::Vec3Int position, const Core::Matrix4x4& transform);
    void ClearTile(Core::Vec3Int position) {
        if (cells.erase(position)) ++revision;
    }
    void ClearAllTiles() {
        if (!cells.empty()) ++revision;
        cells.clear();
    }

    size_t TileCount() const { return cells.size(); }
    // Every cell that holds a tile, in no particular order.
    void ForEachTile(const std::function<void(Core::Vec3Int, const Cell&)>& fn) const;

    // The grid of the parent object (null when the layer is not under a grid).
    Grid* LayoutGrid() const;

    // Counts the changes of the cells, so what is drawn from them is rebuilt only after one.
    uint64_t Revision() const { return revision; }

    int SortingLayer() const { return sortingLayer; }
    void SetSortingLayer(int layer) { sortingLayer = layer; }
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }

    int QuadSortingLayer() const override { return sortingLayer; }
    int QuadSortingOrder() const override { return sortingOrder; }
    std::span<const Render::WorldQuad> Quads(Render::TextureCache& textures, Core::Vec3 sortAxis) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    std::unordered_map<Core::Vec3Int, Cell> cells;
    uint64_t revision = 0;
    int sortingLayer = 0;
    int sortingOrder = 0;
    TilemapQuads quads;
};

}  // namespace Engine::World
