#include "Engine/World/Tilemap.h"

#include "Engine/Core/SceneObject.h"

namespace Engine::World {

Tile* Tilemap::GetTile(Core::Vec3Int position) const {
    const auto it = cells.find(position);
    return it == cells.end() ? nullptr : it->second.tile;
}

Core::Color Tilemap::GetColor(Core::Vec3Int position) const {
    const auto it = cells.find(position);
    return it == cells.end() ? Core::Color::White() : it->second.color;
}

Core::Matrix4x4 Tilemap::GetTransformMatrix(Core::Vec3Int position) const {
    const auto it = cells.find(position);
    return it == cells.end() ? Core::Matrix4x4::Identity() : it->second.transform;
}

void Tilemap::SetTile(Core::Vec3Int position, Tile* tile) {
    if (!tile) {
        cells.erase(position);
        return;
    }
    cells[position] = Cell{tile, tile->Color(), Core::Matrix4x4::Identity()};
}

void Tilemap::SetTile(const TileChangeData& change) {
    if (!change.tile) {
        cells.erase(change.position);
        return;
    }
    cells[change.position] = Cell{change.tile, change.color, change.transform};
}

void Tilemap::SetColor(Core::Vec3Int position, Core::Color color) {
    if (auto it = cells.find(position); it != cells.end()) it->second.color = color;
}

void Tilemap::SetTransformMatrix(Core::Vec3Int position, const Core::Matrix4x4& transform) {
    if (auto it = cells.find(position); it != cells.end()) it->second.transform = transform;
}

void Tilemap::ForEachTile(const std::function<void(Core::Vec3Int, const Cell&)>& fn) const {
    for (const auto& [position, cell] : cells) fn(position, cell);
}

Grid* Tilemap::LayoutGrid() const {
    Core::SceneObject* parent = Object().Parent();
    return parent ? parent->GetComponent<Grid>() : nullptr;
}

}  // namespace Engine::World
