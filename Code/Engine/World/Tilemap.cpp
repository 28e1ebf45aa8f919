/*
 * Keeps a sparse map from cell position to tile, colour and transform, and hands its picture to
 * the world sprite pass. Lookups fall back to neutral values for absent cells, and changes to the
 * cells raise a revision counter that tells the drawing side when its quads are out of date.
 * Enabling and disabling the component adds it to and removes it from that pass.
 */
#include "Engine/World/Tilemap.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Render/WorldSpritePass.h"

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
    ++revision;
    if (!tile) {
        cells.erase(position);
        return;
    }
    // Replaces the whole cell, so a colour or transform set earlier is lost. The tile's colour is
    // copied here, so a later change to it does not reach the cell.
    cells[position] = Cell{tile, tile->Color(), Core::Matrix4x4::Identity()};
}

void Tilemap::SetTile(const TileChangeData& change) {
    ++revision;
    if (!change.tile) {
        cells.erase(change.position);
        return;
    }
    cells[change.position] = Cell{change.tile, change.color, change.transform};
}

void Tilemap::SetColor(Core::Vec3Int position, Core::Color color) {
    if (auto it = cells.find(position); it != cells.end()) {
        it->second.color = color;
        ++revision;
    }
}

void Tilemap::SetTransformMatrix(Core::Vec3Int position, const Core::Matrix4x4& transform) {
    if (auto it = cells.find(position); it != cells.end()) {
        it->second.transform = transform;
        ++revision;
    }
}

void Tilemap::ForEachTile(const std::function<void(Core::Vec3Int, const Cell&)>& fn) const {
    // The callback must not add or erase cells of this map, as that can invalidate the running
    // iteration.
    for (const auto& [position, cell] : cells) fn(position, cell);
}

Grid* Tilemap::LayoutGrid() const {
    // Looks only at the direct parent, not further up.
    Core::SceneObject* parent = Object().Parent();
    return parent ? parent->GetComponent<Grid>() : nullptr;
}

std::span<const Render::WorldQuad> Tilemap::Quads(Render::TextureCache& textures, Core::Vec3 sortAxis) {
    return quads.Get(*this, textures, sortAxis);
}

void Tilemap::OnEnabled() {
    GetScene().App().Global<Render::WorldSpritePass>().Add(this);
}

void Tilemap::OnDisabled() {
    GetScene().App().Global<Render::WorldSpritePass>().Remove(this);
}

}  // namespace Engine::World
