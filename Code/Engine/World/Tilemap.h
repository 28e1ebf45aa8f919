#pragma once
// Sparse tile-map layers, their tiles and the isometric grid (filled in with the map).
namespace Engine::World {
class Tilemap;
class Tile;
class Grid;
}  // namespace Engine::World
