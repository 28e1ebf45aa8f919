/*
 * Builds the map grid's cells from the tile layers and then hides those layers. Duplicate centre
 * offsets are refused at creation; the build itself runs later, from Initialize, and replaces no
 * configuration, only filling the cell map.
 */
#include "Game/Map/MapManager.h"

#include "Engine/Core/FatalError.h"
#include "Engine/Core/SceneObject.h"
#include "Game/Abstraction/WorldTileMaps.h"

namespace Game::Map {

using Abstraction::WorldTileMaps;

void MapManager::OnCreated() {
    database = Resolve<Abstraction::IGameDatabase>();
    if (const auto dup = MapCellBuilder::FindDuplicateOffset(cellOffsets))
        throw Engine::Core::FatalError(Object().Path() + "#MapManager, field 'cellOffsets': the cell " +
                                       dup->ToString() + " has more than one centre offset");
}

void MapManager::CalculateWalkableCells() {
    // The lookup at creation may have left this null, so it is repeated here as a requirement
    // before the default cell height is read.
    if (!database) database = &Require<Abstraction::IGameDatabase>();
    MapCellBuilder::Input in;
    in.path = tilemapManager->GetTilemap(WorldTileMaps::Path);
    in.poopMap = tilemapManager->GetTilemap(WorldTileMaps::PoopMap);
    in.grid = grid;
    in.searchRange = cellSearchRange;
    in.secondFloorColor = secondFloorColor;
    in.offsets = cellOffsets;
    in.defaultCellZ = database->GameplayData() ? database->GameplayData()->DefaultCellZPosition() : 0.0f;
    std::string error;
    if (!MapCellBuilder::Build(in, mapCells, error))
        throw Engine::Core::FatalError(Object().Path() + "#MapManager, field 'cellOffsets': " + error);
}

Engine::Core::Routine MapManager::CalculateWalkableCellsRoutine() {
    CalculateWalkableCells();
    co_await Engine::Core::NextFrame{};
}

Engine::Core::Routine MapManager::Initialize() {
    co_await CalculateWalkableCellsRoutine();
    co_await Engine::Core::NextFrame{};
    // Hiding comes after the build, which takes Path and PoopMap as input. A layer that the
    // tilemap manager does not have is skipped.
    for (WorldTileMaps kind : {WorldTileMaps::Planning, WorldTileMaps::Path, WorldTileMaps::PoopMap})
        if (auto* layer = tilemapManager->GetTilemap(kind)) layer->Object().SetActive(false);
}

}  // namespace Game::Map
