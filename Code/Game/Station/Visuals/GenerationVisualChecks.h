#pragma once
// Data checks of the generation rooms' and wandering rooms' props: every track a picture shows
// with feedback has a prop to show it (its own, the seat props for track 0, or props carried by
// the seat prop), so a purchase always has something to focus the camera on; a seat template
// that carries props needs track 0 left to the seat props; every feeding seat's prop carries
// two configs (the two foods) of two bowls each (the group's two seats); a bonding yard's dog
// area has more cells on the map than the yard lets students wander (each wanderer has a yard
// dog, and a dog takes its next cell before it gives the old one back), and its start and exit
// cells are on the map.
#include <string>
#include <vector>

#include "Engine/Core/Scene.h"
#include "Game/Map/WorldData.h"

namespace Game::DataCheck {
class DataChecker;
}

namespace Game::Station::Visuals {

std::vector<std::string> CheckGenerationVisuals(const Engine::Core::Scene& scene, const Map::WorldData& world);
void RegisterGenerationVisualChecks(DataCheck::DataChecker& checker);

}  // namespace Game::Station::Visuals
