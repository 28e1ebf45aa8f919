/*
 * Turns the tile layers of a loaded map file into cells of the child tile maps. Creation triggers
 * the load, which hands the parsed map on to be applied layer by layer: the target child is found,
 * the layer's cells are collected as changes, and those are then written. Load errors carry the
 * map's label and the layer, and become fatal when they occur during creation.
 */
#include "Engine/World/TilemapFileLoader.h"

#include "Engine/Assets/LoadError.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/FatalError.h"
#include "Engine/Core/SceneObject.h"

namespace Engine::World {

namespace {

std::string LayerWhere(const TiledLayer& layer) {
    return "layer \"" + layer.name + "\"";
}

}  // namespace

void TilemapFileLoader::OnCreated() {
    try {
        Load();
    } catch (const Assets::LoadError& e) {
        throw Core::FatalError(e.what());
    }
}

void TilemapFileLoader::Load() {
    if (loaded) return;
    Apply(MapFiles::Of(GetScene().App()).Load(file));
}

Tilemap* TilemapFileLoader::TargetOf(const TiledLayer& layer) const {
    const auto named = layer.properties.String("tilemap");
    // A "tilemap" property of another type is an error rather than a silent fall back to the
    // layer's name.
    if (layer.properties.Has("tilemap") && !named)
        throw Assets::LoadError(loaded->Map().label, LayerWhere(layer), "properties.tilemap", "expected a text");
    const std::string target = named ? *named : layer.name;
    for (const auto& child : Object().Children())
        if (child->Name() == target)
            if (auto* map = child->GetComponent<Tilemap>()) return map;
    throw Assets::LoadError(loaded->Map().label, LayerWhere(layer), "name",
                            "no tile map \"" + target + "\" under " + Object().Path());
}

void TilemapFileLoader::Apply(std::shared_ptr<const LoadedMap> map) {
    // Set before the loop because TargetOf and CollectLayer both read it.
    loaded = std::move(map);
    std::vector<TileChangeData> changes;
    for (const TiledLayer& layer : loaded->Map().layers) {
        if (layer.kind != TiledLayer::Kind::Tiles) continue;
        const auto z = layer.properties.Int("z");
        // An absent z means 0, but one that is present must be an int in range, which also makes
        // the narrowing cast below lossless.
        if (layer.properties.Has("z") && (!z || *z < -1024 || *z > 1024))
            throw Assets::LoadError(loaded->Map().label, LayerWhere(layer), "properties.z",
                                    "expected a whole number (int) between -1024 and 1024");
        Tilemap* target = TargetOf(layer);
        changes.clear();
        CollectLayer(layer, z ? static_cast<int32_t>(*z) : 0, changes);
        // Written only once the whole layer has been collected, so a bad cell leaves none of its
        // layer behind. Where two layers fill the same cell, the later one wins.
        for (const auto& change : changes) target->SetTile(change);
    }
}

void TilemapFileLoader::CollectLayer(const TiledLayer& layer, int32_t z, std::vector<TileChangeData>& out) const {
    if (!loaded) return;
    for (const TiledChunk& chunk : layer.chunks) {
        for (size_t i = 0; i < chunk.gids.size(); ++i) {
            const uint32_t raw = chunk.gids[i];
            // Id 0 is an empty cell: it yields no change, so it does not clear what the target
            // already holds there.
            if (TiledGid::Id(raw) == 0) continue;
            // In a chunk at x 16, y 0 with width 16, index 18 gives column 16 + 2 = 18 and row 0 +
            // 1 = 1.
            const int32_t column = chunk.x + static_cast<int32_t>(i % static_cast<size_t>(chunk.width));
            const int32_t row = chunk.y + static_cast<int32_t>(i / static_cast<size_t>(chunk.width));
            auto cell = [&] { return "column " + std::to_string(column) + ", row " + std::to_string(row); };
            const MapTile* tile = loaded->Find(raw);
            if (!tile)
                throw Assets::LoadError(loaded->Map().label, LayerWhere(layer), cell(),
                                        "tile id " + std::to_string(TiledGid::Id(raw)) + " belongs to no tileset");
            if (raw & (TiledGid::FlippedDiagonally | TiledGid::RotatedHexagonal))
                throw Assets::LoadError(loaded->Map().label, LayerWhere(layer), cell(),
                                        "rotated tiles are not supported; flip them instead");
            TileChangeData change;
            change.position = loaded->CellOf(column, row, z);
            change.tile = tile->tile;
            TileAppearance(*tile, layer, z, change.color, change.transform);
            const float sx = (raw & TiledGid::FlippedHorizontally) ? -1.0f : 1.0f;
            const float sy = (raw & TiledGid::FlippedVertically) ? -1.0f : 1.0f;
            // Mirroring is combined with the transform TileAppearance chose, so an override keeps
            // its effect. A raw id of 0x80000005 is tile 5 with sx -1 and sy 1.
            if (sx < 0 || sy < 0) change.transform = change.transform * Core::Matrix4x4::Scale({sx, sy, 1});
            out.push_back(change);
        }
    }
}

void TilemapFileLoader::TileAppearance(const MapTile& tile, const TiledLayer&, int32_t, Core::Color& color,
                                       Core::Matrix4x4& transform) const {
    const auto tint = tile.properties->Color("color");
    color = tint ? *tint : tile.tile->Color();
    transform = Core::Matrix4x4::Identity();
}

}  // namespace Engine::World
