#pragma once
// The data check's rule for the processing station menu (academy --check-data): a seat row
// shows its unlock price and its time prices with one resource icon, so a processing station's
// seat-unlock table and every seat's time table are priced in the same resource.
#include <string>
#include <vector>

#include "Game/DataCheck/DataChecker.h"
#include "Game/Station/Data/ProcessingStationData.h"

namespace Game::Station::UI {

std::vector<std::string> CheckSeatCostResources(const Data::ProcessingStationData& data);

void RegisterProcessingMenuChecks(DataCheck::DataChecker& checker);

}  // namespace Game::Station::UI
