#pragma once
// Builds the map's cells from the Path and PoopMap layers: every cell (x, y, 0) of the search
// square, walkable where the Path layer has a tile. A Path tile's colour marks the second floor
// and its transform's z translation the map level that opens it; a Path tile at z 1 sets the
// height (z) of the cell's centre; a PoopMap tile forbids mess.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>

#include "Engine/Core/Math.h"
#include "Engine/World/Grid.h"
#include "Engine/World/Tilemap.h"
#include "Game/Abstraction/MapCell.h"
#include "Game/Map/CellCenterOffset.h"

namespace Game::Map {

class MapCellBuilder {
public:
    MapCellBuilder() = delete;

    // The default colour of second-floor Path tiles.
    static constexpr Engine::Core::Color DefaultSecondFloorColor{1, 0.92156863f, 0.015686275f, 1};

    struct Input {
        const Engine::World::Tilemap* path = nullptr;
        const Engine::World::Tilemap* poopMap = nullptr;
        const Engine::World::Grid* grid = nullptr;
        // Cells x and y run from min up to max - 1.
        Engine::Core::Vec2Int searchRange{};
        Engine::Core::Color secondFloorColor = DefaultSecondFloorColor;
        std::span<const CellCenterOffset> offsets;
        float defaultCellZ = 0;
    };

    // Clears cells and refills it with (max - min)^2 cells; nothing when min >= max. With an
    // offset given twice for one cell nothing is built and the error names the cell.
    static bool Build(const Input& input, std::unordered_map<Engine::Core::Vec3Int, Abstraction::MapCell>& cells,
                      std::string& error);

    // The first cell that has two offsets, if any.
    static std::optional<Engine::Core::Vec3Int> FindDuplicateOffset(std::span<const CellCenterOffset> offsets);

    // Colours are the same when the squared differences of their components add up to less
    // than 9.99999944e-11.
    static bool SameColor(Engine::Core::Color a, Engine::Core::Color b);
};

}  // namespace Game::Map
