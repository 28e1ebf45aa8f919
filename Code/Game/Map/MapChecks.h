#pragma once
// The map's data checks: the map file and its cells, the room plan, the picture states, the
// cleaning robot's reach, and the walk of every leg the features contribute.
#include <string>
#include <vector>

#include "Game/DataCheck/DataChecker.h"
#include "Game/Map/WorldData.h"

namespace Game::Map {

void RegisterMapChecks(DataCheck::DataChecker& checker);

// The rules on their own, on a world already read (each returns its violations).
std::vector<std::string> CheckCells(const WorldData& world);
std::vector<std::string> CheckStates(const WorldData& world);
// Every state's camera bounds, laid from the camera's start cell (width cells toward smaller y,
// height cells toward larger x), hold every floor cell the state paints.
std::vector<std::string> CheckCameraBounds(const WorldData& world, Engine::Core::Vec3Int startCell);
std::vector<std::string> CheckRooms(const WorldData& world);
std::vector<std::string> CheckRobotReach(const WorldData& world);
std::vector<std::string> CheckLegs(const WorldData& world, const std::vector<DataCheck::Leg>& legs);
// The legs the room plan makes walk: the main rooms in turn, the side rooms after the mid exam,
// the way to the exit and down from the second floor, the graduates' walk.
void PlannedLegs(const WorldData& world, const std::vector<Engine::Core::Vec3Int>& firstExitCells,
                 std::vector<DataCheck::Leg>& legs);

}  // namespace Game::Map
