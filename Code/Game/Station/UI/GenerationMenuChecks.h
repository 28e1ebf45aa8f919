#pragma once
// The data check's rule for the generation rooms' menus (academy --check-data): a room holds no
// more tracks than the track panel has buttons (ten), so every track can be seen and bought.
#include <string>
#include <vector>

#include "Game/DataCheck/DataChecker.h"
#include "Game/Station/Data/StudentStationData.h"

namespace Game::Station::UI {

// A message for a generation room with more tracks than the panel shows; none for another
// station.
std::vector<std::string> CheckGenerationTracks(const Data::StudentStationData& data);

void RegisterGenerationMenuChecks(DataCheck::DataChecker& checker);

}  // namespace Game::Station::UI
