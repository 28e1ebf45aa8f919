#pragma once
// The data check's rule for the station menus' upgrade rows (academy --check-data): a level
// gated by points must be shown by a widget that can show the gate. The seat strip (classrooms,
// generation and wandering rooms) and the upgrade rows (the exams' seats and study time, the
// wandering rooms' study and wander time) show only a price, so their tables' levels carry no
// point requirement; a gate there would leave a button whose tap the station always refuses.
#include <string>
#include <vector>

#include "Game/DataCheck/DataChecker.h"
#include "Game/Station/Data/StudentStationData.h"

namespace Game::Station::UI {

// The violations of one station's data; none for the kinds whose menus show every gate.
std::vector<std::string> CheckMenuPointGates(const Data::StudentStationData& data);

void RegisterMenuPointGateChecks(DataCheck::DataChecker& checker);

}  // namespace Game::Station::UI
