#include "Game/Station/Visuals/MidExamVisuals.h"

#include <algorithm>
#include <unordered_map>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Game/Core/Utils/GridUtils.h"

namespace Game::Station::Visuals {

using Abstraction::MapCell;

void MidExamVisuals::Initialize() {
    // The area is built before the base runs: the base hides a locked room's pictures, and that
    // first SetVisualsActive is where the dogs take their cells.
    auto* map = Resolve<Abstraction::IMapManager>();
    const auto* cells = map ? &map->MapCells() : nullptr;
    dogsAreaCells.clear();
    dogsAreaCells.reserve(dogsArea.size());
    for (const auto& id : dogsArea) {
        const auto found = cells ? cells->find(id) : std::unordered_map<Engine::Core::Vec3Int, MapCell>::const_iterator{};
        if (!cells || found == cells->end()) {
            Engine::Core::Log::Warning("The mid exam's dog area cell ({}, {}) is not on the map: skipped", id.x, id.y);
            continue;
        }
        dogsAreaCells.push_back(found->second);
    }
    areaBuilt = true;
    for (auto* dog : dogVisuals)
        if (dog) dog->SetZPosition(DogZPosition);
    StudentStationVisual::Initialize();
    // A room open from the start is never shown by the base, which only hides a locked one:
    // its dogs start here.
    if (!initializedDogs && State() && State()->IsUnlocked()) SetVisualsActive(true);
}

void MidExamVisuals::SetVisualsActive(bool active) {
    StudentStationVisual::SetVisualsActive(active);
    if (!areaBuilt) return;
    if (!initializedDogs) InitializeDogs();
    for (auto* dog : dogVisuals)
        if (dog && dog->Initialized()) dog->SetActive(true);
}

void MidExamVisuals::InitializeDogs() {
    initializedDogs = true;
    for (auto* dog : dogVisuals) {
        if (!dog) continue;
        const auto cell = TakeFreeCell();
        // No cell for it (an area too small for its dogs): it stays hidden.
        if (!cell) {
            dog->SetActive(false);
            continue;
        }
        dog->SetRandom(decorationRandom);
        dog->Initialize(*cell, [this](const MapCell& current) { return ReplaceCell(current); }, 0);
    }
}

std::optional<MapCell> MidExamVisuals::TakeFreeCell() {
    if (dogsAreaCells.empty()) return std::nullopt;
    const auto count = static_cast<int32_t>(dogsAreaCells.size());
    const auto index = static_cast<size_t>(decorationRandom->Range(0, count));
    const MapCell cell = dogsAreaCells[index];
    dogsAreaCells.erase(dogsAreaCells.begin() + static_cast<std::ptrdiff_t>(index));
    return cell;
}

MapCell MidExamVisuals::ReplaceCell(const MapCell& current) {
    const auto next = TakeFreeCell();
    if (!next) return current;  // the dog keeps its cell and asks again
    dogsAreaCells.push_back(current);
    return *next;
}

void MidExamVisuals::CalculateDogsArea() {
    Core::Utils::GridUtils::CalculateGridArea(startPosition, width, height, dogsArea);
}

void MidExamVisuals::CreateDogVisuals() {
    const auto wanted = static_cast<size_t>(std::max(dogCount, 0));
    while (dogVisuals.size() > wanted) {
        if (dogVisuals.front()) GetScene().Destroy(dogVisuals.front()->Object());
        dogVisuals.erase(dogVisuals.begin());
    }
    if (!dogTemplate) return;
    auto* container = visualsTransform ? &visualsTransform->Object() : &Object();
    while (dogVisuals.size() < wanted) {
        auto& copy = GetScene().Instantiate(dogTemplate->Object(), container);
        copy.SetActive(false);
        dogVisuals.push_back(copy.GetComponent<PropDogVisual>());
    }
}

}  // namespace Game::Station::Visuals
