/*
 * Holds the map's level and turns each new one into a painted map. A restore or the unlock of a
 * contributing main station leads to UpdateProgression, which stores the level, has GetMapState
 * choose a picture state, lets ApplyState repaint the layers and set the camera, and tells
 * listeners last. The states come from the map loader on the first choice unless SetStates has
 * supplied them.
 */
#include "Game/Map/MapProgression.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Game/Abstraction/Station/IStudentStation.h"
#include "Game/Abstraction/Station/IStudentStationData.h"
#include "Game/Abstraction/Station/IStudentStationState.h"

namespace Game::Map {

using Abstraction::WorldTileMaps;

void MapProgression::OnCreated() {
    stationManager = Resolve<Abstraction::Station::IStudentStationManager>();
    saveGame = Resolve<Abstraction::ISaveGame>();
    cam = Resolve<Abstraction::ICamera>();
    if (!stationManager) return;
    for (auto* station : stationManager->MainStations()) {
        auto* state = station ? station->State() : nullptr;
        if (!state || !state->BaseData() || !state->BaseData()->ContributeToMapProgress()) continue;
        subscriptions += state->StationUnlocked().Connect(
            [this](Abstraction::Station::IStudentStationState*) { UpdateProgression(progression + 1); });
    }
}

void MapProgression::SetStates(std::vector<MapPictureState> states) {
    mapStates = std::move(states);
    // If several states are flagged as default the last one wins; if none is, the last in the list
    // stands in, and an empty list leaves -1.
    defaultIndex = -1;
    for (size_t i = 0; i < mapStates.size(); ++i)
        if (mapStates[i].isDefault) defaultIndex = static_cast<int32_t>(i);
    if (defaultIndex < 0 && !mapStates.empty()) defaultIndex = static_cast<int32_t>(mapStates.size()) - 1;
    statesLoaded = true;
    currentIndex = 0;
}

// A failed read still passes an empty list to SetStates, which marks the states as loaded, so the
// file is not read again at the next level.
void MapProgression::LoadStates() {
    if (statesLoaded) return;
    std::vector<MapPictureState> states;
    try {
        if (mapLoader) states = mapLoader->PictureStates();
    } catch (const std::exception& e) {
        Engine::Core::Log::Error("The map's picture states cannot be read: {}", e.what());
    }
    SetStates(std::move(states));
}

// A state serves the levels below its levelUp: with values 3 and 6, levels 1 and 2 take the first,
// 3 to 5 the second, and from 6 on the default is returned.
const MapPictureState* MapProgression::GetMapState() {
    LoadStates();
    const MapPictureState* fallback = defaultIndex >= 0 ? &mapStates[static_cast<size_t>(defaultIndex)] : nullptr;
    if (mapStates.empty()) return fallback;
    // The scan never goes back: the level only rises.
    for (; currentIndex < mapStates.size(); ++currentIndex)
        if (mapStates[currentIndex].levelUp > progression) return &mapStates[currentIndex];
    return fallback;
}

// A negative camera bound is raised to 0 before the cast, since -1 as uint32_t would become
// 4294967295.
void MapProgression::ApplyState(const MapPictureState& state) {
    selectedState = &state;
    if (tilemapManager) {
        // A state replaces the picture layers whole; the data layers are never touched.
        for (auto layer : {WorldTileMaps::Floor, WorldTileMaps::Walls, WorldTileMaps::Props1, WorldTileMaps::Floor2,
                           WorldTileMaps::Walls2, WorldTileMaps::Props2})
            if (auto* map = tilemapManager->GetTilemap(layer)) map->ClearAllTiles();
        for (const auto& painted : state.layers) {
            if (painted.tilemap == WorldTileMaps::Planning || painted.tilemap == WorldTileMaps::Path ||
                painted.tilemap == WorldTileMaps::PoopMap || painted.cells.empty())
                continue;
            if (auto* map = tilemapManager->GetTilemap(painted.tilemap))
                for (const auto& cell : painted.cells) map->SetTile(cell);
        }
    }
    // The bounds go to the camera as the state has them, one side of 0 included; the camera
    // itself ignores bounds of nothing at all (both 0).
    if (cam)
        cam->SetBounds(static_cast<uint32_t>(std::max(state.cameraBounds.x, 0)),
                       static_cast<uint32_t>(std::max(state.cameraBounds.y, 0)));
}

void MapProgression::UpdateProgression(uint32_t level) {
    if (level == progression) return;
    progression = level;
    if (const MapPictureState* state = GetMapState()) ApplyState(*state);
    mapProgressionChanged.Raise(level);
}

void MapProgression::SaveState() {
    if (saveGame) saveGame->SaveState(SaveId, progression);
}

void MapProgression::RestoreState() {
    uint32_t level = 1;
    if (saveGame && saveGame->RestoreState(SaveId, level)) {
        if (level < 1) {
            Engine::Core::Log::Warning("The saved map level 0 is read as 1");
            level = 1;
        }
    } else {
        level = 1;
    }
    // Raised before UpdateProgression, so a listener to both events gets the restored level first
    // and the change second; Progression() still returns the old level during this call.
    dataLoaded.Raise(level);
    UpdateProgression(level);
}

}  // namespace Game::Map
