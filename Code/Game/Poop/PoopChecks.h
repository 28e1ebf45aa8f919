#pragma once
// The data checks of dog mess and the cleaning robot: the idle-mess station, the robot's cells,
// and every leg the robot can walk (added to the legs the map walks).
#include <vector>

#include "Game/DataCheck/DataChecker.h"
#include "Game/Map/WorldData.h"

namespace Game::Poop {

class VodizadezarStation;

void RegisterPoopChecks(DataCheck::DataChecker& checker);

// The robot's legs on a map: chair, cabinet and entrance; out from the entrance along each mess
// cell's helper path; from beside each mess to every other mess cell of its helper path (all
// mess without one share the empty path); and back to the entrance.
void RobotLegs(const Map::WorldData& world, const VodizadezarStation& robot, std::vector<DataCheck::Leg>& legs);

}  // namespace Game::Poop
