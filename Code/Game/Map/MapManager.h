#pragma once
// The map grid: one MapCell per cell of the search square, built from the Path and PoopMap
// layers when the game initialises; afterwards the three data layers are hidden.
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Assets/Fields.h"
#include "Engine/Core/Math.h"
#include "Engine/World/Grid.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/IGameDatabase.h"
#include "Game/Abstraction/IMapManager.h"
#include "Game/Map/CellCenterOffset.h"
#include "Game/Map/MapCellBuilder.h"
#include "Game/Map/TilemapManager.h"

namespace Game::Map {

class MapManager final : public Framework::Core::BaseComponent<Abstraction::IMapManager>,
                         public Abstraction::IMapManager {
public:
    template <class V>
    void Fields(V& v) {
        v.Required("cellSearchRange", cellSearchRange);
        v.Required("grid", grid);
        v.Required("tilemapManager", tilemapManager);
        v("secondFloorColor", secondFloorColor);
        v("cellOffsets", cellOffsets);
    }

    // Builds the cells in its first step, then waits two frames and hides the data layers.
    Engine::Core::Routine Initialize() override;
    Engine::World::Grid* Grid() const override { return grid; }
    const std::unordered_map<Engine::Core::Vec3Int, Abstraction::MapCell>& MapCells() const override {
        return mapCells;
    }

    // The cell build, all at once; a broken offset list stops the game naming the cell.
    void CalculateWalkableCells();

    Engine::Core::Vec2Int CellSearchRange() const { return cellSearchRange; }
    Engine::Core::Color SecondFloorColor() const { return secondFloorColor; }
    const std::vector<CellCenterOffset>& CellOffsets() const { return cellOffsets; }
    TilemapManager* Tilemaps() const { return tilemapManager; }

protected:
    // Offsets given twice for one cell are refused as soon as the scene is created, with the
    // cell named, rather than when the map is first built.
    void OnCreated() override;

private:
    Engine::Core::Routine CalculateWalkableCellsRoutine();

    Engine::Core::Vec2Int cellSearchRange{};
    Engine::World::Grid* grid = nullptr;
    TilemapManager* tilemapManager = nullptr;
    Engine::Core::Color secondFloorColor = MapCellBuilder::DefaultSecondFloorColor;
    std::vector<CellCenterOffset> cellOffsets;
    std::unordered_map<Engine::Core::Vec3Int, Abstraction::MapCell> mapCells;
    Abstraction::IGameDatabase* database = nullptr;
};

}  // namespace Game::Map
