/*
 * Answers with the tile's own picture, whatever the cell.
 */
#include "Engine/World/Tile.h"

namespace Engine::World {

Render::Sprite* Tile::GetSprite(const Tilemap&, Core::Vec3Int) const {
    return sprite;
}

}  // namespace Engine::World
