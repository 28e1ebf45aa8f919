#pragma once
// Data checks of the station pictures: every plain station has one picture component, every
// construction site one sign, each seat bar pool exists once, and the lazy students' slap
// plays a clip that fires "OnSlap" and "OnFinished".
#include <string>
#include <vector>

#include "Engine/Core/Scene.h"

namespace Game::DataCheck {
class DataChecker;
}

namespace Game::Station::Visuals {

std::vector<std::string> CheckStationVisuals(const Engine::Core::Scene& scene);
void RegisterStationVisualChecks(DataCheck::DataChecker& checker);

}  // namespace Game::Station::Visuals
